// The huemill-color command without its process: arguments and input in, output text and exit status out.
#pragma once

#include "cli/input.h"
#include "cli/output.h"

#include <QStringList>

namespace cli {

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
