#include "cli/usage.h"

#include "cli/output.h"
#include "color/colorparser.h"

namespace cli {
namespace {

constexpr qsizetype Width = 80;
// The column where the descriptions of a table start.
constexpr qsizetype TermColumn = 27;

const char *const Purpose = "Huemill's colour logic for scripts and build checks";

const char *const Introduction =
    "Huemill's colour logic for scripts and build checks: the five notations of a hex colour, the "
    "browser-safe palette and its nearest colour, WCAG 2 and APCA contrast and the nearest colour that "
    "passes, and the HTML and CSS colour texts. Its "
    "output is the same on a terminal and in a pipe, but that a terminal shows a swatch of each colour "
    "before it.";

const char *const Colors =
    "Every opaque form of CSS Color 4 and 5, in the comma or the space syntax: #RRGGBB, #RGB, #RRGGBBFF, "
    "#RGBF, rgb() and rgba(), hsl() and hsla() (the hue in deg, grad, rad or turn), hwb(), lab() as "
    "lab(52 40 60), lch() as lch(52 72 56), oklab() as oklab(0.64 0.2 0.1), oklch() as oklch(0.64 0.24 25), "
    "color() in srgb, srgb-linear, display-p3, display-p3-linear, a98-rgb, prophoto-rgb, rec2020, xyz, "
    "xyz-d50 or xyz-d65 as color(display-p3 0.9 0.26 0.25), color-mix() as color-mix(in oklch, #3a7bd5 40%, "
    "white), alpha() as alpha(from #3a7bd5 / 1), relative "
    "colours as oklch(from #3a7bd5 calc(l + 0.1) c h), calc() within them, and the 148 colour names such as "
    "rebeccapurple; also RRGGBB and r,g,b. A colour outside sRGB is mapped into it as CSS maps, and the "
    "error "
    "stream says how far. Transparent colours are refused. With --from LANG, that notation's literals "
    "instead. With no colours, or for an argument -, each line of standard input is one colour; a line "
    "longer than 4096 bytes is a bad colour.";

const char *const ExitStatus =
    "0 on success; 1 when a contrast falls below --min, fix finds no colour that passes, or a pick is "
    "cancelled; 2 for a bad colour, bad usage "
    "or output that could not be written. With --keep-going a bad colour is reported and skipped, and the "
    "status is 2 at the end. When the reader of the output goes away, as head does in a pipe, the command "
    "ends quietly, with the status of what it did until then.";

struct Variable
{
    const char *name;
    const char *description;
};
const std::array<Variable, 3> Environment{{
    {"NO_COLOR", "Set and not empty: no swatches, unless --color=always."},
    {"COLORTERM", "truecolor or 24bit: swatches in 24-bit colour; otherwise in the nearest of the 256."},
    {"TERM", "dumb: no swatches, unless --color=always."},
}};

const char *const SeeCommand = "Run 'huemill-color help COMMAND' for a command's options and examples.";

std::vector<OptionUsage> optionTable()
{
    std::vector<OptionUsage> table{
        {"help", 'h', nullptr, "Show this help, or the command's.", nullptr, false},
        {"version", 'V', nullptr, "Show the version.", nullptr, false},
        {"json", 0, nullptr, "Write each result as one line of JSON.",
         "format safe palette contrast fix html pick", false},
        {"keep-going", 0, nullptr, "Report a bad colour and go on with the next; the status is 2 at the end.",
         "format safe contrast fix html", false},
        {"from", 0, "LANG",
         "Read the colours as literals of LANG: html, java, c, vb or pascal (--from c reads "
         "0x3264C8 as #C86432).",
         "format safe contrast fix html", false},
        {"color", 0, "WHEN",
         "Put a swatch of each colour before it: auto (the default) on a terminal, always, or never.",
         "format safe palette contrast fix html pick", false},
        {"min", 0, "RATIO",
         "Exit with status 1 when a ratio is below RATIO, a number from 1 to 21; with --apca, when the size "
         "of an Lc is below it, a number from 0 to 108.",
         "contrast", true},
        {"apca", 0, nullptr, "APCA's lightness contrast Lc and its Bronze verdicts instead of the ratio.",
         "contrast", true},
        {"for", 0, "TARGET",
         "What the colour must pass: aa (4.5:1, the default), aaa (7:1), apca-body (Lc 75) or apca-large "
         "(Lc 45).",
         "fix", true},
        {"move", 0, "WHICH", "The colour to change: fg, the text (the default), or bg, the background.",
         "fix", true},
        {"as", 0, "FORM", "Write the colour in FORM, one of format's forms but all; html if it is not given.",
         "fix", true},
    };
    for (const HtmlColorOption &option : HtmlColorOptions)
        table.push_back({option.name, 0, "C", option.description, "html", true});
    return table;
}

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

QString details(const Command &command)
{
    return QString::fromUtf8(command.details)
        .replace(QLatin1String("%1"), FormList())
        .replace(QLatin1String("%2"), FormExamples());
}

QString usageLine(const Command &command)
{
    QString line = ProgramName + QLatin1Char(' ') + QLatin1String(command.name) + QLatin1String(" [options]");
    if (*command.synopsis)
        line += QLatin1Char(' ') + QLatin1String(command.synopsis);
    return line;
}

// A term and its description, the description at TermColumn, or on the next line when the term is longer.
QString row(const QString &term, const QString &description)
{
    QString text = QLatin1String("  ") + term;
    const QString wrapped = Wrap(description, TermColumn);
    if (text.size() + 2 > TermColumn)
        return text + QLatin1Char('\n') + wrapped;
    return text + wrapped.mid(text.size());
}

QString heading(const char *name)
{
    return QLatin1String("\n") + QLatin1String(name) + QLatin1String(":\n");
}

// Roff's text: no line may start with a request, and backslashes and minus signs are its own.
QString roff(QStringView text)
{
    QString escaped;
    for (QChar c : text) {
        if (c == QLatin1Char('\\'))
            escaped += QLatin1String("\\e");
        else if (c == QLatin1Char('-'))
            escaped += QLatin1String("\\-");
        else
            escaped += c;
    }
    escaped.replace(QLatin1String("\n."), QLatin1String("\n\\&."));
    escaped.replace(QLatin1String("\n'"), QLatin1String("\n\\&'"));
    if (escaped.startsWith(QLatin1Char('.')) || escaped.startsWith(QLatin1Char('\'')))
        escaped.prepend(QLatin1String("\\&"));
    return escaped;
}

QString roffOption(const OptionUsage &option)
{
    QString term = QLatin1String(".TP\n\\fB");
    if (option.shortName)
        term += QLatin1String("\\-") + QLatin1Char(option.shortName) + QLatin1String("\\fR, \\fB");
    term += QLatin1String("\\-\\-") + roff(QString::fromUtf8(option.name)) + QLatin1String("\\fR");
    if (option.value)
        term += QLatin1String(" \\fI") + QLatin1String(option.value) + QLatin1String("\\fR");
    return term + QLatin1Char('\n') + roff(QString::fromUtf8(option.description)) + QLatin1Char('\n');
}

QString roffExamples(const Command &command)
{
    QString page = QLatin1String(".PP\nExamples:\n.PP\n.RS 2\n.nf\n");
    for (const Example &example : command.examples) {
        if (!example.line)
            continue;
        page += roff(QLatin1String("$ ") + QLatin1String(example.line)) + QLatin1Char('\n');
        if (example.output)
            page += roff(QString::fromUtf8(example.output));
    }
    return page + QLatin1String(".fi\n.RE\n");
}

} // namespace

const std::vector<OptionUsage> &OptionTable()
{
    static const std::vector<OptionUsage> table = optionTable();
    return table;
}

bool OptionIsFor(const OptionUsage &option, QStringView command)
{
    if (!option.commands)
        return true;
    for (QLatin1StringView name : QLatin1StringView(option.commands).tokenize(QLatin1Char(' '))) {
        if (name == command)
            return true;
    }
    return false;
}

QString OptionTerm(const OptionUsage &option)
{
    QString term;
    if (option.shortName)
        term = QLatin1String("-") + QLatin1Char(option.shortName) + QLatin1String(", ");
    term += QLatin1String("--") + QLatin1String(option.name);
    if (option.value)
        term += QLatin1Char(' ') + QLatin1String(option.value);
    return term;
}

QStringList OptionNames()
{
    QStringList names;
    for (const OptionUsage &option : OptionTable())
        names.append(QLatin1String("--") + QLatin1String(option.name));
    return names;
}

QString Wrap(QStringView text, qsizetype indent, qsizetype width)
{
    const QString margin(indent, QLatin1Char(' '));
    QString wrapped;
    for (QStringView paragraph : text.tokenize(QLatin1Char('\n'))) {
        QString line = margin;
        for (QStringView word : paragraph.tokenize(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (line.size() > indent && line.size() + 1 + word.size() > width) {
                wrapped += line + QLatin1Char('\n');
                line = margin;
            }
            if (line.size() > indent)
                line += QLatin1Char(' ');
            line += word;
        }
        wrapped += line + QLatin1Char('\n');
    }
    return wrapped;
}

QString ProgramHelp()
{
    QString help = QLatin1String("Usage: ") + ProgramName +
                   QLatin1String(" [options] COMMAND [ARGUMENTS...]\n\n") +
                   Wrap(QString::fromUtf8(Introduction), 0, Width);
    help += heading("Commands");
    for (const Command &command : Commands) {
        QString term = QLatin1String(command.name);
        if (*command.synopsis)
            term += QLatin1Char(' ') + QLatin1String(command.synopsis);
        help += row(term, QLatin1String(command.summary));
    }
    help += heading("Options");
    for (const OptionUsage &option : OptionTable()) {
        if (!option.onlyThere)
            help += row(OptionTerm(option), QString::fromUtf8(option.description));
    }
    help += Wrap(QStringLiteral("A command's own options, such as contrast's --min, are in its help."), 2);
    help += heading("Colours") + Wrap(QString::fromUtf8(Colors), 2);
    help += heading("Environment");
    for (const Variable &variable : Environment)
        help += row(QLatin1String(variable.name), QLatin1String(variable.description));
    help += heading("Exit status") + Wrap(QString::fromUtf8(ExitStatus), 2);
    return help + QLatin1Char('\n') + Wrap(QString::fromUtf8(SeeCommand), 0);
}

QString CommandHelp(const Command &command)
{
    QString help = QLatin1String("Usage: ") + usageLine(command) + QLatin1String("\n\n") +
                   Wrap(capitalised(QLatin1String(command.summary)) + QLatin1Char('.'), 0);
    if (*command.details)
        help += QLatin1Char('\n') + Wrap(details(command), 0);
    help += heading("Options");
    for (const OptionUsage &option : OptionTable()) {
        if (OptionIsFor(option, QString::fromUtf8(command.name)) && qstrcmp(option.name, "version") != 0)
            help += row(OptionTerm(option), QString::fromUtf8(option.description));
    }
    help += heading("Examples");
    for (const Example &example : command.examples) {
        if (!example.line)
            continue;
        help += QLatin1String("  $ ") + QLatin1String(example.line) + QLatin1Char('\n');
        // The view must not outlive its text.
        const QString output = QString::fromUtf8(example.output ? example.output : "");
        for (QStringView line : QStringView(output).tokenize(QLatin1Char('\n'), Qt::SkipEmptyParts))
            help += QLatin1String("  ") + line.toString() + QLatin1Char('\n');
    }
    return help;
}

QString ManualPage(QStringView version)
{
    QString page = QLatin1String(".TH HUEMILL-COLOR 1 \"\" \"") + ProgramName + QLatin1Char(' ') +
                   version.toString() + QLatin1String("\" \"User Commands\"\n.SH NAME\n") + ProgramName +
                   QLatin1String(" \\- ") + roff(QString::fromUtf8(Purpose)) +
                   QLatin1String("\n.SH SYNOPSIS\n.B huemill-color\n[\\fIoptions\\fR] \\fICOMMAND\\fR "
                                 "[\\fIARGUMENTS\\fR...]\n.SH DESCRIPTION\n") +
                   roff(QString::fromUtf8(Introduction)) + QLatin1String("\n.SH COMMANDS\n");
    for (const Command &command : Commands) {
        page += QLatin1String(".SS \"") + roff(usageLine(command)) + QLatin1String("\"\n") +
                roff(capitalised(QLatin1String(command.summary))) + QLatin1String(".\n");
        if (*command.details)
            page += QLatin1String(".PP\n") +
                    roff(details(command)).replace(QLatin1Char('\n'), QLatin1String("\n.PP\n")) +
                    QLatin1Char('\n');
        bool first = true;
        for (const OptionUsage &option : OptionTable()) {
            if (!option.onlyThere || !OptionIsFor(option, QString::fromUtf8(command.name)))
                continue;
            if (first)
                page += QLatin1String(".PP\nIts own options:\n");
            first = false;
            page += roffOption(option);
        }
        page += roffExamples(command);
    }
    page += QLatin1String(".SH OPTIONS\n");
    for (const OptionUsage &option : OptionTable()) {
        if (!option.onlyThere)
            page += roffOption(option);
    }
    page += QLatin1String(".SH COLOURS\n") + roff(QString::fromUtf8(Colors)) +
            QLatin1String("\n.SH ENVIRONMENT\n");
    for (const Variable &variable : Environment) {
        page += QLatin1String(".TP\n.B ") + QLatin1String(variable.name) + QLatin1Char('\n') +
                roff(QString::fromUtf8(variable.description)) + QLatin1Char('\n');
    }
    page += QLatin1String(".SH \"EXIT STATUS\"\n") + roff(QString::fromUtf8(ExitStatus)) +
            QLatin1String("\n.SH \"SEE ALSO\"\n.BR huemill (1)\n");
    return page;
}

} // namespace cli
