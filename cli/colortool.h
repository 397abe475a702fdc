// The huemill-color command without its process: arguments and input in, output text and exit status out.
#pragma once

#include "cli/input.h"
#include "cli/output.h"

#include <QStringList>
#include <optional>

namespace cli {

enum ExitStatus
{
    ExitOk = 0,
    ExitBelowMinimum = 1, // contrast under --min
    ExitBadInput = 2      // a bad colour, bad usage, or output that could not be written
};

// Where the output goes, as far as the swatches care.
struct Terminal
{
    bool output = false; // the standard output is a terminal
    QString noColor;     // the environment's NO_COLOR, COLORTERM and TERM
    QString colorTerm;
    QString term;
};

// --color's value (auto, always or never) for that terminal; nullopt when the value is none of them.
std::optional<Swatches> ChooseSwatches(QStringView when, const Terminal &terminal);

// Runs one call. The first argument is the program's name, as a process gets it.
int RunColorTool(const QStringList &arguments, InputSource &input, OutputSink &output, OutputSink &errors,
                 const Terminal &terminal = {}, Streams streams = Streams::Ordered);

} // namespace cli
