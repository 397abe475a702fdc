// The huemill-color command without its process: arguments and input in, output text and exit status out.
#pragma once

#include <QStringList>

namespace cli {

class InputSource
{
public:
    virtual ~InputSource() = default;
    // Up to size bytes, as soon as some are there; 0 at the end, -1 on an error.
    virtual qint64 read(char *data, qint64 size) = 0;
};

enum class WriteResult
{
    Written,
    Closed, // the reader has gone, as a pipe's when the next command has read what it wanted
    Failed
};

class OutputSink
{
public:
    virtual ~OutputSink() = default;
    virtual WriteResult write(const char *data, qint64 size) = 0;
};

enum ExitStatus
{
    ExitOk = 0,
    ExitBelowMinimum = 1, // contrast under --min
    ExitBadInput = 2      // a bad colour, bad usage, or output that could not be written
};

// Runs one call. The first argument is the program's name, as a process gets it.
int RunColorTool(const QStringList &arguments, InputSource &input, OutputSink &output, OutputSink &errors);

// The text of --help, with the program named "huemill-color".
QString ColorToolHelp();

} // namespace cli
