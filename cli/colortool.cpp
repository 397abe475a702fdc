#include "cli/colortool.h"

#include "cli/commands.h"
#include "cli/inputtext.h"
#include "cli/suggest.h"
#include "cli/usage.h"
#include "color/colorparser.h"
#include "product.h"

#include <QCommandLineParser>
#include <vector>

namespace cli {
namespace {

// The parser's options, in the order of OptionTable.
std::vector<QCommandLineOption> parserOptions()
{
    std::vector<QCommandLineOption> options;
    for (const OptionUsage &usage : OptionTable()) {
        QStringList names;
        if (usage.shortName)
            names.append(QString(QLatin1Char(usage.shortName)));
        names.append(QLatin1String(usage.name));
        if (usage.value)
            options.emplace_back(names, QString(), QLatin1String(usage.value));
        else
            options.emplace_back(names);
    }
    return options;
}

const QCommandLineOption &option(const std::vector<QCommandLineOption> &options, const char *name)
{
    for (std::size_t i = 0; i < OptionTable().size(); ++i) {
        if (qstrcmp(OptionTable().at(i).name, name) == 0)
            return options.at(i);
    }
    Q_UNREACHABLE();
}

// The toolkit's own text echoes an unknown option as typed; ours quotes it, with the nearest one.
QString parseError(const QCommandLineParser &parser)
{
    const QStringList unknown = parser.unknownOptionNames();
    auto named = [](const QString &name) {
        return (name.size() == 1 ? QLatin1String("-") : QLatin1String("--")) + name;
    };
    if (unknown.size() == 1) {
        const QString name = named(unknown.first());
        const QString nearest = NearestName(name, OptionNames());
        return QLatin1String("Unknown option ") + QuoteInput(name) +
               (nearest.isEmpty()
                    ? QString()
                    : QLatin1String("; did you mean ") + QuoteInput(nearest) + QLatin1Char('?'));
    }
    if (!unknown.isEmpty()) {
        QStringList quoted;
        for (const QString &name : unknown)
            quoted.append(QuoteInput(named(name)));
        return QLatin1String("Unknown options: ") + quoted.join(QLatin1String(", "));
    }
    const QString text = parser.errorText();
    return text.endsWith(QLatin1Char('.')) ? text.chopped(1) : text;
}

QString choiceList()
{
    return QLatin1String(ColorChoices.at(0)) + QLatin1String(", ") + QLatin1String(ColorChoices.at(1)) +
           QLatin1String(" or ") + QLatin1String(ColorChoices.at(2));
}

// The options into the call; the command's own arguments are its to judge.
void readOptions(const QCommandLineParser &parser, const std::vector<QCommandLineOption> &options,
                 const QString &command, Call &call)
{
    for (std::size_t i = 0; i < options.size(); ++i) {
        const OptionUsage &usage = OptionTable().at(i);
        if (usage.onlyThere && parser.isSet(options.at(i)) && !OptionIsFor(usage, command)) {
            throw UsageError(QLatin1String("--") + QLatin1String(usage.name) + QLatin1String(" is for the ") +
                             QLatin1String(usage.commands) + QLatin1String(" command only"));
        }
    }
    call.json = parser.isSet(option(options, "json"));
    call.keepGoing = parser.isSet(option(options, "keep-going"));
    if (const QCommandLineOption &from = option(options, "from"); parser.isSet(from)) {
        const QString name = parser.value(from);
        call.from = color::ParseLanguage(name);
        if (!call.from) {
            QStringList languages;
            for (const color::Notation &n : color::Notations)
                languages.append(QLatin1String(n.name));
            throw UsageError(QLatin1String("--from ") + QuoteInput(name) +
                             QLatin1String(" is not a notation") +
                             Suggestion(name, languages, color::LanguageNames()));
        }
        // Asked before the pick, which would otherwise be read as a literal and lost.
        if (command == QLatin1String("pick"))
            throw UsageError(QStringLiteral("--from is not for pick, whose colour comes from the screen"));
    }
    call.apca = parser.isSet(option(options, "apca"));
    if (const QCommandLineOption &minimumOption = option(options, "min"); parser.isSet(minimumOption)) {
        call.minimumText = parser.value(minimumOption);
        bool ok = false;
        const double minimum = call.minimumText.toDouble(&ok);
        if (call.apca && (!ok || !(minimum >= 0 && minimum <= 108))) {
            throw UsageError(QLatin1String("--min ") + QuoteInput(call.minimumText) +
                             QLatin1String(" is not a lightness contrast; expected a number from 0 to 108"));
        }
        if (!call.apca && (!ok || !(minimum >= 1 && minimum <= 21))) {
            throw UsageError(QLatin1String("--min ") + QuoteInput(call.minimumText) +
                             QLatin1String(" is not a contrast ratio; expected a number from 1 to 21"));
        }
        call.minimum = minimum;
    }
    call.fixTarget = parser.value(option(options, "for"));
    call.fixMove = parser.value(option(options, "move"));
    call.fixForm = parser.value(option(options, "as"));
    for (std::size_t i = 0; i < HtmlColorOptions.size(); ++i) {
        const QCommandLineOption &html = option(options, HtmlColorOptions.at(i).name);
        if (parser.isSet(html))
            call.htmlColors.at(i) = parser.value(html);
    }
}

Swatches readSwatches(const QCommandLineParser &parser, const std::vector<QCommandLineOption> &options,
                      const Terminal &terminal)
{
    const QCommandLineOption &color = option(options, "color");
    const QString when = parser.isSet(color) ? parser.value(color) : QStringLiteral("auto");
    if (const std::optional<Swatches> swatches = ChooseSwatches(when, terminal))
        return *swatches;
    QStringList choices;
    for (const char *choice : ColorChoices)
        choices.append(QLatin1String(choice));
    throw UsageError(QLatin1String("--color ") + QuoteInput(when) + QLatin1String(" is not a choice") +
                     Suggestion(when, choices, choiceList()));
}

int run(const QStringList &arguments, InputSource &input, Output &out, const Terminal &terminal)
{
    QCommandLineParser parser;
    const std::vector<QCommandLineOption> options = parserOptions();
    for (const QCommandLineOption &o : options)
        parser.addOption(o);
    Call call(input, out);
    // The command named, for the pointer to its help.
    QString named;
    try {
        if (!parser.parse(arguments))
            throw UsageError(parseError(parser));
        QStringList positional = parser.positionalArguments();
        if (parser.isSet(option(options, "help"))) {
            out.put(positional.isEmpty() ? ProgramHelp()
                                         : CommandHelp(FindCommandOrFail(positional.first())));
            out.flush();
            return out.failed() ? ExitBadInput : ExitOk;
        }
        if (parser.isSet(option(options, "version"))) {
            out.line(ProgramName + QLatin1Char(' ') + QLatin1String(product::Version));
            out.flush();
            return out.failed() ? ExitBadInput : ExitOk;
        }
        if (positional.isEmpty())
            throw UsageError(QLatin1String("a command is needed: ") + CommandNames());
        const QString name = positional.takeFirst();
        const Command &command = FindCommandOrFail(name);
        named = name;
        readOptions(parser, options, name, call);
        const Swatches swatches = readSwatches(parser, options, terminal);
        // JSON is for programs, whatever the terminal.
        out.setSwatches(call.json ? Swatches::None : swatches);
        command.run(call, positional);
    } catch (const UsageError &e) {
        out.error(e.text);
        // help's own mistakes are a mistyped command: the list of them helps.
        out.error(named.isEmpty() || named == QLatin1String("help")
                      ? QStringLiteral("see '%1 --help'").arg(ProgramName)
                      : QStringLiteral("see '%1 help %2'").arg(ProgramName, named));
        out.flush();
        return ExitBadInput;
    }
    out.flush();
    if (call.hadBadInput() || out.failed())
        return ExitBadInput;
    return call.belowMinimum || call.cancelled ? ExitBelowMinimum : ExitOk;
}

} // namespace

std::optional<Swatches> ChooseSwatches(QStringView when, const Terminal &terminal)
{
    const Swatches colors =
        terminal.colorTerm == QLatin1String("truecolor") || terminal.colorTerm == QLatin1String("24bit")
            ? Swatches::TrueColor
            : Swatches::Palette256;
    if (when == QLatin1String("always"))
        return colors;
    if (when == QLatin1String("never"))
        return Swatches::None;
    if (when != QLatin1String("auto"))
        return std::nullopt;
    if (!terminal.output || !terminal.noColor.isEmpty() || terminal.term == QLatin1String("dumb"))
        return Swatches::None;
    return colors;
}

int RunColorTool(const QStringList &arguments, InputSource &input, OutputSink &output, OutputSink &errors,
                 const Terminal &terminal, Streams streams)
{
    Output out(output, errors, streams);
    const int status = run(arguments, input, out, terminal);
    // What is gathered is written before the end, whatever road the call ended by.
    out.flush();
    return status;
}

} // namespace cli
