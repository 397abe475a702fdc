// How the command explains itself: its options in one table, and the help of the whole program, of each
// command and the manual page, all set from that table and the commands' own; wrapped at 80 columns.
#pragma once

#include "cli/commands.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace cli {

struct OptionUsage
{
    const char *name;
    char shortName;    // 0 when there is none
    const char *value; // the value's name in the help, nullptr for a switch
    const char *description;
    const char *commands; // the commands it is for, separated by spaces; nullptr for every one
    bool onlyThere;       // refused with any other command
};

// In the order of the help: the program's options, --min, and HtmlColourOptions in their order.
const std::vector<OptionUsage> &OptionTable();
bool OptionIsFor(const OptionUsage &option, QStringView command);
// "-h, --help" or "--from LANG".
QString OptionTerm(const OptionUsage &option);
// Every option's long name with its dashes, for the suggestions and the completions.
QStringList OptionNames();

// What --color takes.
inline constexpr std::array<const char *, 3> ColorChoices{"auto", "always", "never"};

// --help, and help without a command.
QString ProgramHelp();
// help COMMAND, and COMMAND --help.
QString CommandHelp(const Command &command);
// The manual page in roff, for the version given.
QString ManualPage(QStringView version);

// The text's words in lines of at most width columns, each line after indent spaces; a newline in the
// text starts a new line.
QString Wrap(QStringView text, qsizetype indent, qsizetype width = 80);

} // namespace cli
