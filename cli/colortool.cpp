#include "cli/colortool.h"

#include "cli/colorparser.h"
#include "cli/contrast.h"
#include "cli/inputtext.h"
#include "cli/linereader.h"
#include "colour/hexformat.h"
#include "colour/htmltexts.h"
#include "colour/notation.h"
#include "colour/safepalette.h"
#include "product.h"

#include <QCommandLineParser>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>

namespace cli {
namespace {

const QString ProgramName = QStringLiteral("huemill-color");
// format's name for the five notations at once.
const QLatin1String AllNotations("all");

const char *const Description =
    R"(Huemill's colour logic for scripts and build checks: the five notations of a hex
colour, the browser-safe palette and its nearest colour, WCAG 2 contrast, and the HTML and
CSS colour texts.

Commands:
  format LANG COLOUR...  the colour as Huemill's hex box shows it in LANG: %1; all prints)"
    R"( the five, one on each line
  safe COLOUR...         the nearest browser-safe colour, as Huemill's Browser Safe button snaps
  palette                the 224 entries of the browser-safe palette, in order
  contrast FG BG         the contrast ratio of text FG on background BG, cut (never rounded up)
                         to two decimals, and the AA and AAA verdicts for normal and large text
  html                   the body tag, the four CSS rules, the font tag and the paragraph rule
                         of Huemill's HTML page, from the colours of the options below; a
                         colour left out keeps the page's start colour

Colours: #RRGGBB, RRGGBB, #RGB, rgb(r, g, b), r,g,b or a colour name such as tomato; with
--from LANG, that notation's literals instead (--from c reads 0x3264C8 as #C86432). With no
colours, or for an argument -, each line of standard input is one colour; a line longer than
4096 bytes is a bad colour.

Exit status: 0 on success; 1 when a contrast falls below --min; 2 for a bad colour, bad usage
or output that could not be written. With --keep-going a bad colour is reported and skipped,
and the status is 2 at the end. When the reader of the output goes away, as head does in a
pipe, the command ends quietly, with the status of what it did until then.)";

struct Options
{
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help.")};
    QCommandLineOption version{QStringLiteral("version"), QStringLiteral("Show the version.")};
    QCommandLineOption json{QStringLiteral("json"), QStringLiteral("Write each result as one line of JSON.")};
    QCommandLineOption keepGoing{QStringLiteral("keep-going"),
                                 QStringLiteral("Report a bad colour and go on with the next.")};
    QCommandLineOption from{QStringLiteral("from"),
                            QLatin1String("Read colours as literals of LANG: ") + LanguageNames() +
                                QLatin1Char('.'),
                            QStringLiteral("LANG")};
    QCommandLineOption minimum{QStringLiteral("min"),
                               QStringLiteral("contrast: exit with status 1 when a ratio is below RATIO."),
                               QStringLiteral("RATIO")};

    // The html command's colours, in the order of the page's body tag; the last is the font tag's.
    struct HtmlColour
    {
        QCommandLineOption option;
        TColor colour::HtmlColours::*field;
    };
    std::array<HtmlColour, 6> html{{
        {{QStringLiteral("background"), QStringLiteral("html: the background (white)."), QStringLiteral("C")},
         &colour::HtmlColours::background},
        {{QStringLiteral("text"), QStringLiteral("html: the body text (black)."), QStringLiteral("C")},
         &colour::HtmlColours::bodyText},
        {{QStringLiteral("link"), QStringLiteral("html: links (blue)."), QStringLiteral("C")},
         &colour::HtmlColours::link},
        {{QStringLiteral("active"), QStringLiteral("html: active links (#008000)."), QStringLiteral("C")},
         &colour::HtmlColours::activeLink},
        {{QStringLiteral("visited"), QStringLiteral("html: visited links (fuchsia)."), QStringLiteral("C")},
         &colour::HtmlColours::visitedLink},
        {{QStringLiteral("font"), QStringLiteral("html: the font tag and paragraph rule (black)."),
          QStringLiteral("C")},
         &colour::HtmlColours::fontTag},
    }};

    void addTo(QCommandLineParser &parser) const
    {
        parser.addOptions({help, version, json, keepGoing, from, minimum});
        for (const HtmlColour &c : html)
            parser.addOption(c.option);
        parser.addPositionalArgument(QStringLiteral("command"),
                                     QStringLiteral("format, safe, palette, contrast or html."));
        parser.addPositionalArgument(QStringLiteral("arguments"),
                                     QStringLiteral("The command's notation and colours."),
                                     QStringLiteral("[arguments...]"));
    }
};

void describe(QCommandLineParser &parser, const Options &options)
{
    // The names wrap before their last, into the column of the commands' descriptions.
    QString names = LanguageNames();
    names.replace(QLatin1String(" or "), QLatin1String("\n                         or "));
    parser.setApplicationDescription(QString::fromUtf8(Description).arg(names));
    options.addTo(parser);
}

QLatin1String jsonBool(bool value)
{
    return value ? QLatin1String("true") : QLatin1String("false");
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

class UsageError
{
public:
    explicit UsageError(QString message) : text(std::move(message)) {}
    QString text;
};

class ColorTool
{
public:
    ColorTool(InputSource &input, OutputSink &output, OutputSink &errors)
        : m_input(input), m_output(output), m_errors(errors)
    {}

    int run(const QStringList &arguments);

private:
    // Called for each good colour, with the text it was read from.
    using ColorHandler = std::function<void(TColor color, const QString &text)>;

    void format(const QStringList &arguments);
    void safe(const QStringList &arguments);
    void palette(const QStringList &arguments);
    void contrast(const QStringList &arguments);
    void html(const QStringList &arguments, const QCommandLineParser &parser, const Options &options);

    // Each colour of the arguments in turn; "-" or no arguments at all stand for the lines of the input.
    void forEachColor(const QStringList &arguments, const ColorHandler &handler);
    void forEachInputLine(const std::function<void(const QString &line, qint64 number)> &handler);
    // where names the input line or option when the text is not a colour; it is only built then.
    std::optional<TColor> read(const QString &text, const std::function<QString()> &where = {});

    // Pieces of one output line go straight into the pending output; endLine() closes the line.
    void put(QLatin1String text) { m_pending.append(text.data(), text.size()); }
    void put(QStringView text);
    void putJson(QStringView text);
    void endLine();
    void line(QStringView text)
    {
        put(text);
        endLine();
    }
    void flush();
    void error(const QString &message);
    // A bad colour or line: reported, and the end of the call unless --keep-going.
    void badInput(const QString &message);

    InputSource &m_input;
    OutputSink &m_output;
    OutputSink &m_errors;
    QByteArray m_pending;
    bool m_json = false;
    bool m_keepGoing = false;
    std::optional<TLanguage> m_from;
    std::optional<double> m_minimum;
    QString m_minimumText;
    bool m_badInput = false;
    bool m_belowMinimum = false;
    bool m_writeFailed = false;
    bool m_outputGone = false; // failed or closed: what is left to write is dropped
    bool m_stop = false;
    bool m_inputUsed = false;
};

void ColorTool::put(QStringView text)
{
    // The texts are ASCII but for a user's own input echoed in JSON; that takes the slow road.
    const qsizetype start = m_pending.size();
    m_pending.resize(start + text.size());
    char *to = m_pending.data() + start;
    for (QChar c : text) {
        if (c.unicode() >= 0x80) {
            m_pending.truncate(start);
            m_pending += text.toUtf8();
            return;
        }
        *to++ = char(c.unicode());
    }
}

void ColorTool::putJson(QStringView text)
{
    m_pending += '"';
    qsizetype plain = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        put(text.sliced(plain, i - plain));
        plain = i + 1;
        switch (c) {
        case '"':
            put(QLatin1String("\\\""));
            break;
        case '\\':
            put(QLatin1String("\\\\"));
            break;
        case '\n':
            put(QLatin1String("\\n"));
            break;
        case '\r':
            put(QLatin1String("\\r"));
            break;
        case '\t':
            put(QLatin1String("\\t"));
            break;
        default:
            m_pending += QByteArrayLiteral("\\u00") + QByteArray::number(c, 16).rightJustified(2, '0');
        }
    }
    put(text.sliced(plain));
    m_pending += '"';
}

void ColorTool::endLine()
{
    m_pending += '\n';
    if (m_pending.size() >= 1 << 16)
        flush();
}

void ColorTool::flush()
{
    if (m_outputGone)
        m_pending.clear();
    if (m_pending.isEmpty())
        return;
    switch (m_output.write(m_pending.constData(), m_pending.size())) {
    case WriteResult::Written:
        break;
    case WriteResult::Closed:
        // Nobody reads on, as when a pipe's next command has what it wanted: no fault, and no more work.
        m_outputGone = true;
        m_stop = true;
        break;
    case WriteResult::Failed:
        m_outputGone = true;
        m_writeFailed = true;
        m_stop = true;
        error(QStringLiteral("cannot write the output"));
        break;
    }
    m_pending.clear();
}

void ColorTool::error(const QString &message)
{
    const QByteArray text = (ProgramName + QLatin1String(": ") + message + QLatin1Char('\n')).toUtf8();
    m_errors.write(text.constData(), text.size());
}

std::optional<TColor> ColorTool::read(const QString &text, const std::function<QString()> &where)
{
    const ColorReading reading = ReadColor(text, m_from);
    if (reading.color)
        return reading.color;
    badInput(where ? where() + QLatin1String(": ") + reading.problem : reading.problem);
    return std::nullopt;
}

void ColorTool::badInput(const QString &message)
{
    m_badInput = true;
    flush();
    error(message);
    if (!m_keepGoing)
        m_stop = true;
}

void ColorTool::forEachInputLine(const std::function<void(const QString &line, qint64 number)> &handler)
{
    // The input is read once; a second "-" finds it at its end.
    if (m_inputUsed)
        return;
    m_inputUsed = true;
    // Whoever types or pipes one colour at a time sees its answer before the next.
    LineReader reader(m_input, [this] {
        flush();
        return !m_stop;
    });
    while (!m_stop) {
        const LineReader::Next next = reader.next();
        switch (next.kind) {
        case LineReader::Kind::Line: {
            const QString text = DecodeInput(next.bytes);
            // Blank lines separate groups of colours in hand-written lists; they are no colour.
            if (!QStringView(text).trimmed().isEmpty())
                handler(text, next.number);
            break;
        }
        case LineReader::Kind::TooLong:
            // The quote shows 60 characters; 4 bytes each are the most they take.
            badInput(QStringLiteral("line %1: ").arg(next.number) +
                     QuoteInput(DecodeInput(next.bytes.first(std::min(next.bytes.size(), qsizetype(256))))) +
                     QStringLiteral(" is too long for a colour; expected a line of at most %1 bytes")
                         .arg(LineReader::MaxLineBytes));
            break;
        case LineReader::Kind::ReadFailed:
            m_badInput = true;
            flush();
            error(QStringLiteral("cannot read the standard input"));
            m_stop = true;
            return;
        case LineReader::Kind::End:
            return;
        }
    }
}

void ColorTool::forEachColor(const QStringList &arguments, const ColorHandler &handler)
{
    auto fromInput = [&] {
        forEachInputLine([&](const QString &text, qint64 number) {
            if (const std::optional<TColor> color =
                    read(text, [number] { return QStringLiteral("line %1").arg(number); }))
                handler(*color, text.trimmed());
        });
    };
    if (arguments.isEmpty())
        fromInput();
    for (const QString &argument : arguments) {
        if (m_stop)
            break;
        if (argument == QLatin1String("-"))
            fromInput();
        else if (const std::optional<TColor> color = read(argument))
            handler(*color, argument);
    }
}

void ColorTool::format(const QStringList &arguments)
{
    if (arguments.isEmpty())
        throw UsageError(QLatin1String("format needs a notation: ") + LanguageNames(AllNotations));
    const QString &name = arguments.first();
    const bool all = name.compare(AllNotations, Qt::CaseInsensitive) == 0;
    const std::optional<TLanguage> language = ParseLanguage(name);
    if (!all && !language) {
        throw UsageError(QuoteInput(name) + QLatin1String(" is not a notation; expected ") +
                         LanguageNames(AllNotations));
    }
    std::array<QString, colour::Notations.size()> labels;
    for (const colour::Notation &n : colour::Notations)
        labels.at(n.language) = LanguageName(n.language).leftJustified(7);
    forEachColor(arguments.mid(1), [&](TColor color, const QString &text) {
        if (m_json) {
            put(QLatin1String("{\"input\":"));
            putJson(text);
        }
        for (const colour::Notation &n : colour::Notations) {
            if (!all && n.language != *language)
                continue;
            const QString literal = colour::FormatColor(n.language, color);
            if (m_json) {
                put(QLatin1String(",\""));
                put(LanguageName(n.language));
                put(QLatin1String("\":"));
                putJson(literal);
                continue;
            }
            if (all)
                put(labels.at(n.language));
            line(literal);
        }
        if (m_json) {
            put(QLatin1String("}"));
            endLine();
        }
    });
}

const colour::TSafePalette &safePalette()
{
    static const colour::TSafePalette palette = [] {
        colour::TSafePalette p;
        colour::InitSafePalette(p);
        return p;
    }();
    return palette;
}

void ColorTool::safe(const QStringList &arguments)
{
    const colour::TSafePalette &palette = safePalette();
    forEachColor(arguments, [&](TColor color, const QString &text) {
        const QString snapped = colour::RGBToHexSS(colour::NearestSafeColor(palette, color));
        if (!m_json) {
            line(snapped);
            return;
        }
        put(QLatin1String("{\"input\":"));
        putJson(text);
        put(QLatin1String(",\"safe\":"));
        putJson(snapped);
        put(QLatin1String("}"));
        endLine();
    });
}

void ColorTool::palette(const QStringList &arguments)
{
    if (!arguments.isEmpty())
        throw UsageError(QStringLiteral("palette takes no arguments"));
    const colour::TSafePalette &palette = safePalette();
    for (int n = 1; n <= colour::TSafePalette::Count; ++n) {
        const colour::SafeEntry &e = palette.entry(n);
        const QString hex = colour::RGBToHexSS(TColor::fromRgb(e.red, e.green, e.blue));
        if (!m_json) {
            line(hex);
            continue;
        }
        put(QStringLiteral("{\"entry\":%1,\"color\":").arg(n));
        putJson(hex);
        put(QLatin1String("}"));
        endLine();
    }
}

void ColorTool::contrast(const QStringList &arguments)
{
    if (arguments.size() != 2)
        throw UsageError(QStringLiteral("contrast needs two colours: the text FG and the background BG"));
    if (arguments.at(0) == QLatin1String("-") && arguments.at(1) == QLatin1String("-"))
        throw UsageError(QStringLiteral("contrast reads only one of FG and BG from the standard input"));
    auto judge = [&](TColor foreground, TColor background) {
        const ContrastVerdict v = JudgeContrast(foreground, background);
        const bool meets = !m_minimum || v.ratio >= *m_minimum;
        if (!meets)
            m_belowMinimum = true;
        auto verdict = [](bool pass) { return pass ? QLatin1String("pass") : QLatin1String("fail"); };
        if (m_json) {
            put(QLatin1String("{\"foreground\":"));
            putJson(colour::RGBToHexSS(foreground));
            put(QLatin1String(",\"background\":"));
            putJson(colour::RGBToHexSS(background));
            put(QLatin1String(",\"ratio\":"));
            put(FormatRatio(v.ratio));
            const std::pair<QLatin1String, bool> verdicts[] = {{QLatin1String("normalAA"), v.normalAA},
                                                               {QLatin1String("normalAAA"), v.normalAAA},
                                                               {QLatin1String("largeAA"), v.largeAA},
                                                               {QLatin1String("largeAAA"), v.largeAAA}};
            for (const auto &[key, pass] : verdicts) {
                put(QLatin1String(",\""));
                put(key);
                put(QLatin1String("\":"));
                put(jsonBool(pass));
            }
            if (m_minimum) {
                put(QLatin1String(",\"meetsMinimum\":"));
                put(jsonBool(meets));
            }
            put(QLatin1String("}"));
            endLine();
            return;
        }
        // The pair is named, for many lines of the input give many verdicts.
        put(FormatRatio(v.ratio));
        put(QLatin1String(":1  "));
        put(colour::RGBToHexSS(foreground));
        put(QLatin1String(" on "));
        put(colour::RGBToHexSS(background));
        put(QLatin1String("  normal text: AA "));
        put(verdict(v.normalAA));
        put(QLatin1String(", AAA "));
        put(verdict(v.normalAAA));
        put(QLatin1String("  large text: AA "));
        put(verdict(v.largeAA));
        put(QLatin1String(", AAA "));
        put(verdict(v.largeAAA));
        if (m_minimum) {
            put(QLatin1String("  minimum "));
            put(m_minimumText);
            put(meets ? QLatin1String(" met") : QLatin1String(" not met"));
        }
        endLine();
    };
    // One fixed colour against each line of the input, or the two colours once.
    const int fromInput = arguments.indexOf(QLatin1String("-"));
    if (fromInput < 0) {
        const std::optional<TColor> foreground = read(arguments.at(0));
        if (!foreground && m_stop)
            return;
        const std::optional<TColor> background = read(arguments.at(1));
        if (foreground && background)
            judge(*foreground, *background);
        return;
    }
    const std::optional<TColor> fixed = read(arguments.at(1 - fromInput));
    if (!fixed)
        return;
    forEachColor({QStringLiteral("-")}, [&](TColor color, const QString &) {
        if (fromInput == 0)
            judge(color, *fixed);
        else
            judge(*fixed, color);
    });
}

void ColorTool::html(const QStringList &arguments, const QCommandLineParser &parser, const Options &options)
{
    if (!arguments.isEmpty()) {
        throw UsageError(
            QStringLiteral("html takes its colours as options, such as --background C; %1 is not one")
                .arg(QuoteInput(arguments.first())));
    }
    colour::HtmlColours page = colour::HtmlPageStartColours;
    // The window text's system colour, which the font tag starts with, is black in the classic scheme.
    for (const Options::HtmlColour &c : options.html) {
        if ((page.*c.field).isSystemColor())
            page.*c.field = TColor::fromRgb(0, 0, 0);
    }
    bool good = true;
    for (const Options::HtmlColour &c : options.html) {
        if (!parser.isSet(c.option))
            continue;
        const std::optional<TColor> color =
            read(parser.value(c.option), [&] { return QLatin1String("--") + c.option.names().constFirst(); });
        good = good && color.has_value();
        if (!color && m_stop)
            return;
        if (color)
            page.*c.field = *color;
    }
    // The texts go together: one bad colour and none is written.
    if (!good)
        return;
    const std::array<std::pair<const char *, QString>, 7> texts{{
        {"body", colour::BodyTag(page)},
        {"cssBody", colour::CssBodyRule(page.background, page.bodyText)},
        {"cssLink", colour::CssLinkRule(page.link)},
        {"cssActive", colour::CssActiveRule(page.activeLink)},
        {"cssVisited", colour::CssVisitedRule(page.visitedLink)},
        {"font", colour::FontTag(page.fontTag)},
        {"cssFont", colour::CssFontRule(page.fontTag)},
    }};
    if (!m_json) {
        for (const auto &[key, text] : texts)
            line(text);
        return;
    }
    for (const auto &[key, text] : texts) {
        put(key == texts.front().first ? QLatin1String("{\"") : QLatin1String(",\""));
        put(QLatin1String(key));
        put(QLatin1String("\":"));
        putJson(text);
    }
    put(QLatin1String("}"));
    endLine();
}

int ColorTool::run(const QStringList &arguments)
{
    QCommandLineParser parser;
    const Options options;
    describe(parser, options);
    try {
        if (!parser.parse(arguments))
            throw UsageError(parseError(parser));
        if (parser.isSet(options.help)) {
            line(ColorToolHelp());
            flush();
            return m_writeFailed ? ExitBadInput : ExitOk;
        }
        if (parser.isSet(options.version)) {
            line(ProgramName + QLatin1Char(' ') + QLatin1String(product::Version));
            flush();
            return m_writeFailed ? ExitBadInput : ExitOk;
        }
        m_json = parser.isSet(options.json);
        m_keepGoing = parser.isSet(options.keepGoing);
        if (parser.isSet(options.from)) {
            const QString name = parser.value(options.from);
            m_from = ParseLanguage(name);
            if (!m_from) {
                throw UsageError(QLatin1String("--from ") + QuoteInput(name) +
                                 QLatin1String(" is not a notation; expected ") + LanguageNames());
            }
        }
        QStringList positional = parser.positionalArguments();
        if (positional.isEmpty())
            throw UsageError(QStringLiteral("a command is needed: format, safe, palette, contrast or html"));
        const QString command = positional.takeFirst();
        if (parser.isSet(options.minimum)) {
            if (command != QLatin1String("contrast"))
                throw UsageError(QStringLiteral("--min is for the contrast command only"));
            m_minimumText = parser.value(options.minimum);
            bool ok = false;
            const double minimum = m_minimumText.toDouble(&ok);
            if (!ok || !(minimum >= 1 && minimum <= 21)) {
                throw UsageError(QLatin1String("--min ") + QuoteInput(m_minimumText) +
                                 QLatin1String(" is not a contrast ratio; expected a number from 1 to 21"));
            }
            m_minimum = minimum;
        }
        if (command != QLatin1String("html")) {
            for (const Options::HtmlColour &c : options.html) {
                if (parser.isSet(c.option)) {
                    throw UsageError(QLatin1String("--") + c.option.names().constFirst() +
                                     QLatin1String(" is for the html command only"));
                }
            }
        }
        if (command == QLatin1String("format"))
            format(positional);
        else if (command == QLatin1String("safe"))
            safe(positional);
        else if (command == QLatin1String("palette"))
            palette(positional);
        else if (command == QLatin1String("contrast"))
            contrast(positional);
        else if (command == QLatin1String("html"))
            html(positional, parser, options);
        else
            throw UsageError(
                QuoteInput(command) +
                QLatin1String(" is not a command; expected format, safe, palette, contrast or html"));
    } catch (const UsageError &e) {
        flush();
        error(e.text);
        error(QStringLiteral("see '%1 --help'").arg(ProgramName));
        return ExitBadInput;
    }
    flush();
    if (m_badInput || m_writeFailed)
        return ExitBadInput;
    return m_belowMinimum ? ExitBelowMinimum : ExitOk;
}

} // namespace

int RunColorTool(const QStringList &arguments, InputSource &input, OutputSink &output, OutputSink &errors)
{
    return ColorTool(input, output, errors).run(arguments);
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
