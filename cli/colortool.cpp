#include "cli/colortool.h"

#include "cli/commands.h"
#include "cli/inputtext.h"
#include "colour/colorparser.h"
#include "product.h"

#include <QCommandLineParser>
#include <array>

namespace cli {
namespace {

const char *const Introduction =
    R"(Huemill's colour logic for scripts and build checks: the five notations of a hex
colour, the browser-safe palette and its nearest colour, WCAG 2 contrast, and the HTML and
CSS colour texts.)";

const char *const Closing =
    R"(Colours: every opaque sRGB form of CSS Color 4, in the comma or the space syntax: #RRGGBB,
#RGB, #RRGGBBFF, #RGBF, rgb() and rgba(), hsl() and hsla() (the hue in deg, grad, rad or turn),
hwb(), color(srgb r g b) and the 148 colour names such as rebeccapurple; also RRGGBB and r,g,b.
Transparent colours are refused. With --from LANG, that notation's literals instead (--from c
reads 0x3264C8 as #C86432). With no colours, or for an argument -, each line of standard input
is one colour; a line longer than 4096 bytes is a bad colour.

Exit status: 0 on success; 1 when a contrast falls below --min or a pick is cancelled; 2 for
a bad colour, bad usage or output that could not be written. With --keep-going a bad colour is
reported and skipped, and the status is 2 at the end. When the reader of the output goes away, as head does in a
pipe, the command ends quietly, with the status of what it did until then.)";

struct Options
{
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help.")};
    QCommandLineOption version{QStringLiteral("version"), QStringLiteral("Show the version.")};
    QCommandLineOption json{QStringLiteral("json"), QStringLiteral("Write each result as one line of JSON.")};
    QCommandLineOption keepGoing{QStringLiteral("keep-going"),
                                 QStringLiteral("Report a bad colour and go on with the next.")};
    QCommandLineOption from{QStringLiteral("from"),
                            QLatin1String("Read colours as literals of LANG: ") + colour::LanguageNames() +
                                QLatin1Char('.'),
                            QStringLiteral("LANG")};
    QCommandLineOption minimum{QStringLiteral("min"),
                               QStringLiteral("contrast: exit with status 1 when a ratio is below RATIO."),
                               QStringLiteral("RATIO")};
    // In the order of HtmlColourOptions.
    std::array<QCommandLineOption, HtmlColourOptions.size()> html = [] {
        auto option = [](std::size_t i) {
            return QCommandLineOption(QLatin1String(HtmlColourOptions.at(i).name),
                                      QLatin1String(HtmlColourOptions.at(i).description),
                                      QStringLiteral("C"));
        };
        return std::array<QCommandLineOption, HtmlColourOptions.size()>{option(0), option(1), option(2),
                                                                        option(3), option(4), option(5)};
    }();

    void addTo(QCommandLineParser &parser) const
    {
        parser.addOptions({help, version, json, keepGoing, from, minimum});
        for (const QCommandLineOption &option : html)
            parser.addOption(option);
        parser.addPositionalArgument(QStringLiteral("command"), CommandNames() + QLatin1Char('.'));
        parser.addPositionalArgument(QStringLiteral("arguments"),
                                     QStringLiteral("The command's notation and colours."),
                                     QStringLiteral("[arguments...]"));
    }
};

void describe(QCommandLineParser &parser, const Options &options)
{
    parser.setApplicationDescription(QString::fromUtf8(Introduction) + QLatin1String("\n\nCommands:\n") +
                                     CommandsHelp() + QLatin1Char('\n') + QString::fromUtf8(Closing));
    options.addTo(parser);
}

// The toolkit's own text echoes an unknown option as typed; ours quotes it.
QString parseError(const QCommandLineParser &parser)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.size() == 1)
        return QLatin1String("Unknown option ") + QuoteInput(unknown.first());
    if (!unknown.isEmpty()) {
        QStringList quoted;
        for (const QString &name : unknown)
            quoted.append(QuoteInput(name));
        return QLatin1String("Unknown options: ") + quoted.join(QLatin1String(", "));
    }
    const QString text = parser.errorText();
    return text.endsWith(QLatin1Char('.')) ? text.chopped(1) : text;
}

// The options into the call; the command's own arguments are its to judge.
void readOptions(const QCommandLineParser &parser, const Options &options, const QString &command, Call &call)
{
    call.json = parser.isSet(options.json);
    call.keepGoing = parser.isSet(options.keepGoing);
    if (parser.isSet(options.from)) {
        const QString name = parser.value(options.from);
        call.from = colour::ParseLanguage(name);
        if (!call.from) {
            throw UsageError(QLatin1String("--from ") + QuoteInput(name) +
                             QLatin1String(" is not a notation; expected ") + colour::LanguageNames());
        }
        // Asked before the pick, which would otherwise be read as a literal and lost.
        if (command == QLatin1String("pick"))
            throw UsageError(QStringLiteral("--from is not for pick, whose colour comes from the screen"));
    }
    if (parser.isSet(options.minimum)) {
        if (command != QLatin1String("contrast"))
            throw UsageError(QStringLiteral("--min is for the contrast command only"));
        call.minimumText = parser.value(options.minimum);
        bool ok = false;
        const double minimum = call.minimumText.toDouble(&ok);
        if (!ok || !(minimum >= 1 && minimum <= 21)) {
            throw UsageError(QLatin1String("--min ") + QuoteInput(call.minimumText) +
                             QLatin1String(" is not a contrast ratio; expected a number from 1 to 21"));
        }
        call.minimum = minimum;
    }
    for (std::size_t i = 0; i < options.html.size(); ++i) {
        if (!parser.isSet(options.html.at(i)))
            continue;
        if (command != QLatin1String("html")) {
            throw UsageError(QLatin1String("--") + QLatin1String(HtmlColourOptions.at(i).name) +
                             QLatin1String(" is for the html command only"));
        }
        call.htmlColours.at(i) = parser.value(options.html.at(i));
    }
}

int run(const QStringList &arguments, InputSource &input, Output &out)
{
    QCommandLineParser parser;
    const Options options;
    describe(parser, options);
    Call call(input, out);
    try {
        if (!parser.parse(arguments))
            throw UsageError(parseError(parser));
        if (parser.isSet(options.help) || parser.isSet(options.version)) {
            out.line(parser.isSet(options.help)
                         ? ColorToolHelp()
                         : ProgramName + QLatin1Char(' ') + QLatin1String(product::Version));
            out.flush();
            return out.failed() ? ExitBadInput : ExitOk;
        }
        QStringList positional = parser.positionalArguments();
        if (positional.isEmpty())
            throw UsageError(QLatin1String("a command is needed: ") + CommandNames());
        const QString name = positional.takeFirst();
        readOptions(parser, options, name, call);
        const Command *command = FindCommand(name);
        if (!command) {
            throw UsageError(QuoteInput(name) + QLatin1String(" is not a command; expected ") +
                             CommandNames());
        }
        command->run(call, positional);
    } catch (const UsageError &e) {
        out.flush();
        out.error(e.text);
        out.error(QStringLiteral("see '%1 --help'").arg(ProgramName));
        return ExitBadInput;
    }
    out.flush();
    if (call.hadBadInput() || out.failed())
        return ExitBadInput;
    return call.belowMinimum || call.cancelled ? ExitBelowMinimum : ExitOk;
}

} // namespace

int RunColorTool(const QStringList &arguments, InputSource &input, OutputSink &output, OutputSink &errors)
{
    Output out(output, errors);
    return run(arguments, input, out);
}

QString ColorToolHelp()
{
    QCommandLineParser parser;
    const Options options;
    describe(parser, options);
    QString text = parser.helpText();
    // The toolkit puts the path the program was started with in the first line.
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    text.replace(0, end,
                 QLatin1String("Usage: ") + ProgramName + QLatin1String(" [options] command [arguments...]"));
    return text.trimmed();
}

} // namespace cli
