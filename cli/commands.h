// The command's commands, in one table that the dispatch, the usage messages and the help read; and
// the state of a call that they share.
#pragma once

#include "cli/input.h"
#include "cli/output.h"
#include "color/htmltexts.h"
#include "color/notation.h"
#include "color/tcolor.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace cli {

// Wrong arguments or options: the message, then a pointer to the help.
class UsageError
{
public:
    explicit UsageError(QString message) : text(std::move(message)) {}
    QString text;
};

// The html command's colour options, in the order of the page's body tag; the last is the font tag's.
struct HtmlColorOption
{
    const char *name;
    const char *description;
    TColor color::HtmlColors::*field;
};
inline constexpr std::array<HtmlColorOption, 6> HtmlColorOptions{{
    {"background", "The background (white).", &color::HtmlColors::background},
    {"text", "The body text (black).", &color::HtmlColors::bodyText},
    {"link", "Links (blue).", &color::HtmlColors::link},
    {"active", "Active links (#008000).", &color::HtmlColors::activeLink},
    {"visited", "Visited links (fuchsia).", &color::HtmlColors::visitedLink},
    {"font", "The font tag and the paragraph rule (black).", &color::HtmlColors::fontTag},
}};

// One call as the commands see it: the options as read, the colours of the arguments and the input, and
// what has gone wrong so far.
class Call
{
public:
    Call(InputSource &input, Output &output) : out(output), m_input(input) {}

    // Called for each good colour, with the text it was read from.
    using ColorHandler = std::function<void(TColor color, const QString &text)>;
    // Each colour of the arguments in turn; "-" or no arguments at all stand for the lines of the input.
    void forEachColor(const QStringList &arguments, const ColorHandler &handler);
    // where names the input line or option when the text is not a colour; it is only built then.
    std::optional<TColor> read(const QString &text, const std::function<QString()> &where = {});
    // A bad colour or line: reported, and the end of the call unless --keep-going.
    void badInput(const QString &message);
    // True once nothing more is to be done: a bad input without --keep-going, or the output gone.
    bool stopped() const { return m_stop || out.gone(); }
    bool hadBadInput() const { return m_badInput; }

    Output &out;
    bool json = false;
    bool keepGoing = false;
    std::optional<TLanguage> from;
    std::optional<double> minimum;
    QString minimumText;
    // contrast --apca: Lc instead of the ratio, and --min an Lc.
    bool apca = false;
    // fix's --for, --move and --as as given, empty when left out.
    QString fixTarget;
    QString fixMove;
    QString fixForm;
    // The values given for HtmlColourOptions, in their order.
    std::array<std::optional<QString>, HtmlColorOptions.size()> htmlColors;
    bool belowMinimum = false;
    // How far the colour read last lay outside sRGB, in deltaEOK, when it was mapped into it.
    std::optional<double> mappedBy;
    // The user gave up a pick: status 1, as below the minimum.
    bool cancelled = false;

private:
    void forEachInputLine(const std::function<void(const QString &line, qint64 number)> &handler);

    InputSource &m_input;
    bool m_badInput = false;
    bool m_stop = false;
    bool m_inputUsed = false;
};

// A call as the help shows it, and what it writes; the test runs each one and compares.
struct Example
{
    const char *line; // what follows "$ " at a shell: huemill-color and its arguments, perhaps in a pipe
    // nullptr for the one whose answer lies on the screen
    const char *output;
};

// One row of the table that the dispatch, the usage messages, --help, each command's help, the manual page
// and the shells' completions read.
struct Command
{
    const char *name;
    // What follows the name and its options in the usage line.
    const char *synopsis;
    // The line of the commands list, and the first of the command's help.
    const char *summary;
    // The rest of what it does, one paragraph a line; %1 stands for the forms' names, %2 for the CSS forms'
    // examples.
    const char *details;
    std::array<Example, 2> examples;
    void (*run)(Call &call, const QStringList &arguments);
};

extern const std::array<Command, 8> Commands;

// The command of that name, or nullptr.
const Command *FindCommand(QStringView name);
// The command of that name; a UsageError, with the nearest name, when there is none.
const Command &FindCommandOrFail(const QString &name);
QStringList CommandNameList();
// "format, safe, palette, contrast, fix, html, pick or help".
QString CommandNames();
// What format and pick write: the five notations, CSS's forms, and all of them at once.
QStringList FormNames();
// "html, java, c, vb, pascal, hex, ..., name or all".
QString FormList();
// What fix's --for and --move take: aa, aaa, apca-body, apca-large; fg, bg.
QStringList FixTargetNames();
QStringList FixMoveNames();
// Each CSS form's name and text for one colour: "hex #3a7bd5, ..., name royalblue".
QString FormExamples();

} // namespace cli
