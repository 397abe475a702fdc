#include "cli/commands.h"

#include "cli/inputtext.h"
#include "cli/pick.h"
#include "cli/suggest.h"
#include "cli/usage.h"
#include "color/colorparser.h"
#include "color/contrast.h"
#include "color/cssformat.h"
#include "color/hexformat.h"
#include "color/safepalette.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <vector>

namespace cli {
namespace {

// format's name for the five notations at once.
const QLatin1String AllNotations("all");

const color::TSafePalette &safePalette()
{
    static const color::TSafePalette palette = [] {
        color::TSafePalette p;
        color::InitSafePalette(p);
        return p;
    }();
    return palette;
}

// What format writes: the five notations, then CSS's forms.
struct Form
{
    QLatin1String name;
    std::optional<TLanguage> language;
    std::optional<color::CssForm> css;
};

constexpr std::size_t FormCount = color::Notations.size() + color::CssFormats.size();

const std::array<Form, FormCount> &forms()
{
    static const auto table = [] {
        std::array<Form, FormCount> t{};
        for (const color::Notation &n : color::Notations)
            t.at(n.language) = {QLatin1String(n.name), n.language, std::nullopt};
        for (std::size_t i = 0; i < color::CssFormats.size(); ++i) {
            const color::CssFormat &f = color::CssFormats.at(i);
            t.at(color::Notations.size() + i) = {QLatin1String(f.name), std::nullopt, f.form};
        }
        return t;
    }();
    return table;
}

// What fix's --for names, in the order of its help.
struct FixTarget
{
    QLatin1String name;
    color::ContrastTarget target;
};
const std::array<FixTarget, 4> FixTargets{{
    {QLatin1String("aa"), color::ContrastTarget::Aa},
    {QLatin1String("aaa"), color::ContrastTarget::Aaa},
    {QLatin1String("apca-body"), color::ContrastTarget::ApcaBody},
    {QLatin1String("apca-large"), color::ContrastTarget::ApcaLarge},
}};
const QLatin1String MoveText("fg");
const QLatin1String MoveBackground("bg");

// "a, b or c".
QString listed(QStringList names)
{
    const QString last = names.takeLast();
    return names.join(QLatin1String(", ")) + QLatin1String(" or ") + last;
}

// The numbers as JSON writes them: [52.23,40.07,59.93], as exact as a double holds them.
QString jsonNumbers(const color::Coords &c)
{
    QStringList numbers;
    for (double v : c)
        numbers.append(QString::number(v, 'g', QLocale::FloatingPointShortest));
    return QLatin1Char('[') + numbers.join(QLatin1Char(',')) + QLatin1Char(']');
}

QString write(const Form &f, TColor color)
{
    return f.language ? color::FormatColor(*f.language, color) : color::WriteCssForm(*f.css, color).text;
}

[[noreturn]] void unknownForm(const QString &name)
{
    throw UsageError(QuoteInput(name) + QLatin1String(" is not a notation") +
                     Suggestion(name, FormNames(), FormList()));
}

void format(Call &call, const QStringList &arguments)
{
    if (arguments.isEmpty())
        throw UsageError(QLatin1String("format needs a notation: ") + FormList());
    const QString &name = arguments.first();
    const bool all = name.compare(AllNotations, Qt::CaseInsensitive) == 0;
    const std::optional<TLanguage> language = color::ParseLanguage(name);
    const auto chosen = std::find_if(forms().begin(), forms().end(), [&](const Form &f) {
        return language ? f.language == language : name.compare(f.name, Qt::CaseInsensitive) == 0;
    });
    if (!all && chosen == forms().end())
        unknownForm(name);
    Output &out = call.out;
    call.forEachColor(arguments.mid(1), [&](TColor color, const QString &text) {
        const bool named = all || chosen->css == color::CssForm::Name;
        const color::NearestName nearest = named ? color::NearestColorName(color) : color::NearestName{};
        if (call.json) {
            JsonLine json(out);
            json.string(QLatin1String("input"), text);
            for (const Form &f : forms()) {
                if (!all && &f != &*chosen)
                    continue;
                json.string(f.name, write(f, color));
                // rgb()'s numbers are whole already.
                if (const std::optional<color::Coords> numbers = f.css && f.css != color::CssForm::Rgb
                                                                     ? color::CssFormNumbers(*f.css, color)
                                                                     : std::nullopt) {
                    const QByteArray key = QByteArray(f.name.data(), f.name.size()) + "Coords";
                    json.plain(QLatin1String(key), jsonNumbers(*numbers));
                }
                if (f.css == color::CssForm::Name) {
                    json.boolean(QLatin1String("nameExact"), nearest.color == color);
                    json.plain(QLatin1String("nameDeltaEOK"),
                               QString::number(nearest.deltaEOK, 'g', QLocale::FloatingPointShortest));
                }
            }
            if (call.mappedBy)
                json.plain(QLatin1String("mappedDeltaEOK"),
                           QString::number(*call.mappedBy, 'g', QLocale::FloatingPointShortest));
            json.end();
            return;
        }
        // The name alone on the output, for scripts; that it is only the nearest, beside it.
        if (!all && named && nearest.color != color) {
            out.error(QuoteInput(text) + QLatin1String(" has no CSS name; the nearest is ") + nearest.name +
                      QLatin1String(", deltaEOK ") + QString::number(nearest.deltaEOK, 'f', 3));
        }
        if (!all) {
            out.swatch(color);
            out.line(write(*chosen, color));
            return;
        }
        for (const Form &f : forms()) {
            out.put(QString(f.name).leftJustified(7));
            out.swatch(color);
            if (f.css == color::CssForm::Name && nearest.color != color)
                out.line(write(f, color) + QLatin1String(" (nearest)"));
            else
                out.line(write(f, color));
        }
    });
}

void safe(Call &call, const QStringList &arguments)
{
    const color::TSafePalette &palette = safePalette();
    call.forEachColor(arguments, [&](TColor color, const QString &text) {
        const TColor nearest = color::NearestSafeColor(palette, color);
        const QString snapped = color::RGBToHexSS(nearest);
        if (!call.json) {
            call.out.swatch(nearest);
            call.out.line(snapped);
            return;
        }
        JsonLine(call.out).string(QLatin1String("input"), text).string(QLatin1String("safe"), snapped).end();
    });
}

void palette(Call &call, const QStringList &arguments)
{
    if (!arguments.isEmpty())
        throw UsageError(QStringLiteral("palette takes no arguments"));
    const color::TSafePalette &palette = safePalette();
    for (int n = 1; n <= color::TSafePalette::Count; ++n) {
        const color::SafeEntry &e = palette.entry(n);
        const TColor color = TColor::fromRgb(e.red, e.green, e.blue);
        const QString hex = color::RGBToHexSS(color);
        if (!call.json) {
            call.out.swatch(color);
            call.out.line(hex);
            continue;
        }
        JsonLine(call.out)
            .plain(QLatin1String("entry"), QString::number(n))
            .string(QLatin1String("color"), hex)
            .end();
    }
}

// Runs judge once for the two colours, or for each line of the input against the one given.
void forEachPair(Call &call, const QStringList &arguments, const char *command,
                 const std::function<void(TColor foreground, TColor background)> &judge)
{
    if (arguments.size() != 2) {
        throw UsageError(QLatin1String(command) +
                         QLatin1String(" needs two colours: the text FG and the background BG"));
    }
    if (arguments.at(0) == QLatin1String("-") && arguments.at(1) == QLatin1String("-")) {
        throw UsageError(QLatin1String(command) +
                         QLatin1String(" reads only one of FG and BG from the standard input"));
    }
    const int fromInput = arguments.indexOf(QLatin1String("-"));
    if (fromInput < 0) {
        const std::optional<TColor> foreground = call.read(arguments.at(0));
        if (!foreground && call.stopped())
            return;
        const std::optional<TColor> background = call.read(arguments.at(1));
        if (foreground && background)
            judge(*foreground, *background);
        return;
    }
    const std::optional<TColor> fixed = call.read(arguments.at(1 - fromInput));
    if (!fixed)
        return;
    call.forEachColor({QStringLiteral("-")}, [&](TColor color, const QString &) {
        if (fromInput == 0)
            judge(color, *fixed);
        else
            judge(*fixed, color);
    });
}

QLatin1String verdict(bool pass)
{
    return pass ? QLatin1String("pass") : QLatin1String("fail");
}

// The pair is named on each line, for many lines of the input give many verdicts.
void putPair(Output &out, TColor foreground, TColor background)
{
    out.swatch(foreground);
    out.put(color::RGBToHexSS(foreground));
    out.put(QLatin1String(" on "));
    out.swatch(background);
    out.put(color::RGBToHexSS(background));
}

void putMinimum(Call &call, bool meets)
{
    if (!call.minimum)
        return;
    call.out.put(QLatin1String("  minimum "));
    call.out.put(call.minimumText);
    call.out.put(meets ? QLatin1String(" met") : QLatin1String(" not met"));
}

void judgeRatio(Call &call, TColor foreground, TColor background)
{
    Output &out = call.out;
    const color::ContrastVerdict v = color::JudgeContrast(foreground, background);
    const bool meets = !call.minimum || v.ratio >= *call.minimum;
    if (!meets)
        call.belowMinimum = true;
    if (call.json) {
        JsonLine json(out);
        json.string(QLatin1String("foreground"), color::RGBToHexSS(foreground))
            .string(QLatin1String("background"), color::RGBToHexSS(background))
            .plain(QLatin1String("ratio"), color::FormatRatio(v.ratio))
            .boolean(QLatin1String("normalAA"), v.normalAA)
            .boolean(QLatin1String("normalAAA"), v.normalAAA)
            .boolean(QLatin1String("largeAA"), v.largeAA)
            .boolean(QLatin1String("largeAAA"), v.largeAAA);
        if (call.minimum)
            json.boolean(QLatin1String("meetsMinimum"), meets);
        json.end();
        return;
    }
    out.put(color::FormatRatio(v.ratio));
    out.put(QLatin1String(":1  "));
    putPair(out, foreground, background);
    out.put(QLatin1String("  normal text: AA "));
    out.put(verdict(v.normalAA));
    out.put(QLatin1String(", AAA "));
    out.put(verdict(v.normalAAA));
    out.put(QLatin1String("  large text: AA "));
    out.put(verdict(v.largeAA));
    out.put(QLatin1String(", AAA "));
    out.put(verdict(v.largeAAA));
    putMinimum(call, meets);
    out.endLine();
}

// Bronze's levels for text, as contrast --apca judges them; spot text and non-text are not for reading.
constexpr std::array<color::ApcaLevel, 3> TextLevels{
    color::ApcaLevel::BodyText, color::ApcaLevel::ContentText, color::ApcaLevel::LargeText};

void judgeLc(Call &call, TColor foreground, TColor background)
{
    Output &out = call.out;
    const double lc = color::ApcaContrast(foreground, background);
    const bool meets = !call.minimum || std::abs(lc) >= *call.minimum;
    if (!meets)
        call.belowMinimum = true;
    const auto passes = [&](color::ApcaLevel level) { return std::abs(lc) >= color::ApcaLevelLc(level); };
    if (call.json) {
        JsonLine json(out);
        json.string(QLatin1String("foreground"), color::RGBToHexSS(foreground))
            .string(QLatin1String("background"), color::RGBToHexSS(background))
            .plain(QLatin1String("lc"), color::FormatLc(lc))
            .boolean(QLatin1String("bodyText"), passes(color::ApcaLevel::BodyText))
            .boolean(QLatin1String("contentText"), passes(color::ApcaLevel::ContentText))
            .boolean(QLatin1String("largeText"), passes(color::ApcaLevel::LargeText));
        if (call.minimum)
            json.boolean(QLatin1String("meetsMinimum"), meets);
        json.end();
        return;
    }
    out.put(QLatin1String("Lc "));
    out.put(color::FormatLc(lc));
    out.put(QLatin1String("  "));
    putPair(out, foreground, background);
    for (const color::ApcaLevel level : TextLevels) {
        out.put(QLatin1String("  "));
        out.put(color::ApcaLevelName(level));
        out.put(QLatin1String(": "));
        out.put(verdict(passes(level)));
    }
    putMinimum(call, meets);
    out.endLine();
}

void contrast(Call &call, const QStringList &arguments)
{
    forEachPair(call, arguments, "contrast", [&](TColor foreground, TColor background) {
        if (call.apca)
            judgeLc(call, foreground, background);
        else
            judgeRatio(call, foreground, background);
    });
}

void fix(Call &call, const QStringList &arguments)
{
    const QString targetName = call.fixTarget.isEmpty() ? FixTargets.front().name : call.fixTarget;
    const auto target = std::find_if(FixTargets.begin(), FixTargets.end(), [&](const FixTarget &t) {
        return targetName.compare(t.name, Qt::CaseInsensitive) == 0;
    });
    if (target == FixTargets.end()) {
        throw UsageError(QLatin1String("--for ") + QuoteInput(targetName) +
                         QLatin1String(" is not a target") +
                         Suggestion(targetName, FixTargetNames(), listed(FixTargetNames())));
    }
    const QString moveName = call.fixMove.isEmpty() ? QString(MoveText) : call.fixMove;
    if (moveName.compare(MoveText, Qt::CaseInsensitive) != 0 &&
        moveName.compare(MoveBackground, Qt::CaseInsensitive) != 0) {
        throw UsageError(QLatin1String("--move ") + QuoteInput(moveName) +
                         QLatin1String(" is not fg or bg, the colour to change"));
    }
    const color::FixMove move = moveName.compare(MoveText, Qt::CaseInsensitive) == 0
                                    ? color::FixMove::Text
                                    : color::FixMove::Background;
    const QString formName = call.fixForm.isEmpty() ? QStringLiteral("html") : call.fixForm;
    const auto form = std::find_if(forms().begin(), forms().end(), [&](const Form &f) {
        return formName.compare(f.name, Qt::CaseInsensitive) == 0;
    });
    if (form == forms().end()) {
        QStringList names = FormNames();
        names.removeAll(AllNotations);
        throw UsageError(QLatin1String("--as ") + QuoteInput(formName) + QLatin1String(" is not a notation") +
                         Suggestion(formName, names, listed(names)));
    }
    const auto written = [&](TColor color) { return write(*form, color); };
    forEachPair(call, arguments, "fix", [&](TColor foreground, TColor background) {
        const std::optional<TColor> fixed = color::FixContrast(foreground, background, target->target, move);
        if (!fixed)
            call.belowMinimum = true;
        if (call.json) {
            JsonLine json(call.out);
            json.string(QLatin1String("foreground"), color::RGBToHexSS(foreground))
                .string(QLatin1String("background"), color::RGBToHexSS(background))
                .string(QLatin1String("for"), QString(target->name))
                .string(QLatin1String("move"),
                        QString(move == color::FixMove::Text ? MoveText : MoveBackground));
            if (fixed)
                json.string(QLatin1String("fixed"), written(*fixed));
            else
                json.plain(QLatin1String("fixed"), QLatin1String("null"));
            json.end();
            return;
        }
        if (fixed) {
            call.out.swatch(*fixed);
            call.out.line(written(*fixed));
            return;
        }
        call.out.error(QStringLiteral("no lightness of %1 %2 passes %3 with %4 %5")
                           .arg(move == color::FixMove::Text ? QLatin1String("the text")
                                                             : QLatin1String("the background"),
                                color::RGBToHexSS(move == color::FixMove::Text ? foreground : background),
                                color::ContrastTargetName(target->target),
                                move == color::FixMove::Text ? QLatin1String("the background")
                                                             : QLatin1String("the text"),
                                color::RGBToHexSS(move == color::FixMove::Text ? background : foreground)));
    });
}

void html(Call &call, const QStringList &arguments)
{
    if (!arguments.isEmpty()) {
        throw UsageError(
            QStringLiteral("html takes its colours as options, such as --background C; %1 is not one")
                .arg(QuoteInput(arguments.first())));
    }
    color::HtmlColors page = color::HtmlPageStartColors;
    bool good = true;
    for (std::size_t i = 0; i < HtmlColorOptions.size(); ++i) {
        const HtmlColorOption &option = HtmlColorOptions.at(i);
        TColor &tagColor = page.*option.field;
        // The window text's system colour, which the font tag starts with, is black in the classic scheme.
        if (tagColor.isSystemColor())
            tagColor = TColor::fromRgb(0, 0, 0);
        const std::optional<QString> &given = call.htmlColors.at(i);
        if (!given)
            continue;
        const std::optional<TColor> color =
            call.read(*given, [&] { return QLatin1String("--") + QLatin1String(option.name); });
        good = good && color.has_value();
        if (!color && call.stopped())
            return;
        if (color)
            tagColor = *color;
    }
    // The texts go together: one bad colour and none is written.
    if (!good)
        return;
    struct Text
    {
        const char *key;
        QString text;
        // A terminal shows their swatches before the line, which stays as it is to copy.
        std::vector<TColor> colors;
    };
    const std::array<Text, 7> texts{{
        {"body",
         color::BodyTag(page),
         {page.background, page.bodyText, page.link, page.activeLink, page.visitedLink}},
        {"cssBody", color::CssBodyRule(page.background, page.bodyText), {page.background, page.bodyText}},
        {"cssLink", color::CssLinkRule(page.link), {page.link}},
        {"cssActive", color::CssActiveRule(page.activeLink), {page.activeLink}},
        {"cssVisited", color::CssVisitedRule(page.visitedLink), {page.visitedLink}},
        {"font", color::FontTag(page.fontTag), {page.fontTag}},
        {"cssFont", color::CssFontRule(page.fontTag), {page.fontTag}},
    }};
    if (!call.json) {
        for (const Text &text : texts) {
            for (TColor color : text.colors)
                call.out.swatch(color);
            call.out.line(text.text);
        }
        return;
    }
    JsonLine json(call.out);
    for (const Text &text : texts)
        json.string(QLatin1String(text.key), text.text);
    json.end();
}

// A colour from the screen, written as format writes it.
void pick(Call &call, const QStringList &arguments)
{
    if (arguments.size() > 1)
        throw UsageError(QStringLiteral("pick takes at most a notation: ") + FormList());
    const QString name = arguments.value(0, QStringLiteral("html"));
    const bool known = name.compare(AllNotations, Qt::CaseInsensitive) == 0 ||
                       std::any_of(forms().begin(), forms().end(), [&](const Form &f) {
                           return name.compare(f.name, Qt::CaseInsensitive) == 0;
                       });
    // Asked before the pick, so that a mistyped notation does not cost the user a pick.
    if (!known)
        unknownForm(name);
    // The magnifier names the pixel in the notation asked for, or in HTML for CSS's forms.
    const PickResult result = PickFromScreen(color::ParseLanguage(name).value_or(langHTML));
    switch (result.status) {
    case PickResult::Picked:
        format(call, {name, result.text});
        return;
    case PickResult::Cancelled:
        call.cancelled = true;
        return;
    case PickResult::Failed:
        break;
    }
    call.badInput(result.text);
}

void help(Call &call, const QStringList &arguments)
{
    if (arguments.size() > 1)
        throw UsageError(QStringLiteral("help takes at most one command"));
    if (arguments.isEmpty()) {
        call.out.put(ProgramHelp());
        return;
    }
    call.out.put(CommandHelp(FindCommandOrFail(arguments.first())));
}

} // namespace

const std::array<Command, 8> Commands{{
    {"format",
     "FORM [COLOUR...]",
     "write each colour in a notation of Huemill's hex box or a CSS form",
     "FORM is one of %1. The notations are the hex box's: html #RRGGBB, java 0xRRGGBB, c 0xBBGGRR, vb "
     "&HBBGGRR& and pascal $00BBGGRR. CSS's forms, for #3A7BD5: %2. short is the full hex where the "
     "colour has no short one; name is the nearest CSS name in OKLab, and when it is not the colour's own, "
     "the error stream says so, or all marks it (nearest). Each number has as many decimals as it takes to "
     "read the same colour back "
     "and no more; a hue without chroma is 0. all writes every form, one a line after its name. With "
     "--json, the forms after rgb also give their numbers unrounded, as FORMCoords, and name gives nameExact "
     "and nameDeltaEOK.",
     {{{"huemill-color format c '#C86432'", "0x3264C8\n"},
       {"echo 'rgb(200 100 50)' | huemill-color format hsl", "hsl(20, 60%, 49%)\n"}}},
     format},
    {"safe",
     "[COLOUR...]",
     "snap each colour to the nearest browser-safe one, as the Browser Safe button does",
     "The nearest entry of the browser-safe palette (see palette), as #RRGGBB.",
     {{{"huemill-color safe '#F45420' '#737373'", "#FF6633\n#808080\n"},
       {"echo tomato | huemill-color --json safe", "{\"input\":\"tomato\",\"safe\":\"#FF6633\"}\n"}}},
     safe},
    {"palette",
     "",
     "list the 224 entries of the browser-safe palette, in order",
     "One #RRGGBB a line; with --json, each entry's number and colour.",
     {{{"huemill-color palette | head -n 3", "#000000\n#000080\n#008000\n"},
       {"huemill-color --json palette | tail -n 1", "{\"entry\":224,\"color\":\"#FFFFFF\"}\n"}}},
     palette},
    {"contrast",
     "FG BG",
     "the contrast of text FG on background BG, WCAG 2's ratio or APCA's Lc, with its verdicts",
     "The WCAG 2 ratio is cut, never rounded up, to two decimals, and followed by the AA and AAA verdicts "
     "for "
     "normal and large text (18 pt, or 14 pt bold). With --apca, APCA's lightness contrast Lc instead, to "
     "one "
     "decimal: positive for dark text on a light background, negative for light text on a dark one; it is "
     "followed by the verdicts at APCA's Bronze levels: body text Lc 75, content text 60 (from 24 px, or 16 "
     "px bold) and large text 45 (from 36 px, or 24 px bold). One of FG and BG may be -: the other is then "
     "judged against each line of the standard input. With --min, the status is 1 when a ratio, or the size "
     "of an Lc, falls below it, for a build check.",
     {{{"huemill-color contrast '#777' white | cut -d ' ' -f 1", "4.47:1\n"},
       {"huemill-color contrast --apca white '#3A7BD5' | cut -d ' ' -f 1,2", "Lc -74.3\n"}}},
     contrast},
    {"fix",
     "FG BG",
     "the nearest colour to FG, or to BG, that passes a contrast target with the other",
     "Only the colour's OKLCH lightness changes; its hue and chroma are kept where sRGB's gamut lets them "
     "be, by CSS Color 4's mapping. The colour written is the one whose lightness changes least and still "
     "passes once rounded to 8 bits, or the colour itself when it passes already; when no lightness passes, "
     "the status is 1. The targets are WCAG 2's AA (4.5:1, the default) and AAA (7:1) for normal text, and "
     "APCA's Lc 75 for body text and Lc 45 for large text. One of FG and BG may be -: the other is then "
     "held while each line of the standard input is fixed.",
     {{{"huemill-color fix '#777' white", "#767676\n"},
       {"huemill-color fix white '#3A7BD5' --move bg --as rgb", "rgb(54, 118, 208)\n"}}},
     fix},
    {"html",
     "",
     "write the colour texts of Huemill's HTML page: its tags and CSS rules",
     "The body tag, the four CSS rules, the font tag and the paragraph rule, one a line, from the colours of "
     "the options below; a colour left out keeps the page's start colour. With a bad colour, none is "
     "written.",
     {{{"huemill-color html --background navy --text white | sed -n 2p",
        "Body { background-color: #000080;    color: #FFFFFF; }\n"},
       {"huemill-color html --link tomato | grep A:link", "A:link { color: #FF6347 }\n"}}},
     html},
    {"pick",
     "[FORM]",
     "pick a colour from the screen with the mouse, written as format writes it",
     "FORM is one of %1; html if it is not given. The status is 1 when the pick is cancelled.",
     {{{"huemill-color pick hsl", nullptr}, {nullptr, nullptr}}},
     pick},
    {"help",
     "[COMMAND]",
     "show a command's usage, options and examples, or list the commands",
     "",
     {{{"huemill-color help safe | head -n 1", "Usage: huemill-color safe [options] [COLOUR...]\n"},
       {nullptr, nullptr}}},
     help},
}};

const Command *FindCommand(QStringView name)
{
    const auto it = std::find_if(Commands.begin(), Commands.end(),
                                 [&](const Command &c) { return name == QLatin1String(c.name); });
    return it == Commands.end() ? nullptr : &*it;
}

QString CommandNames()
{
    QStringList names = CommandNameList();
    const QString last = names.takeLast();
    return names.join(QLatin1String(", ")) + QLatin1String(" or ") + last;
}

QStringList FormNames()
{
    QStringList names;
    for (const Form &f : forms())
        names.append(f.name);
    names.append(AllNotations);
    return names;
}

QString FormExamples()
{
    constexpr TColor Example = TColor::fromRgb(0x3A, 0x7B, 0xD5);
    QStringList examples;
    for (const color::CssFormat &f : color::CssFormats) {
        // The example's own short hex is its full one.
        const TColor color = f.form == color::CssForm::ShortHex ? TColor::fromRgb(255, 255, 255) : Example;
        QString example = QLatin1String(f.name) + QLatin1Char(' ') + f.write(color).text;
        if (color != Example)
            example += QLatin1String(" (for white)");
        examples.append(example);
    }
    return examples.join(QLatin1String(", "));
}

QString FormList()
{
    QStringList names = FormNames();
    const QString last = names.takeLast();
    return names.join(QLatin1String(", ")) + QLatin1String(" or ") + last;
}

QStringList FixTargetNames()
{
    QStringList names;
    for (const FixTarget &t : FixTargets)
        names.append(t.name);
    return names;
}

QStringList FixMoveNames()
{
    return {MoveText, MoveBackground};
}

QStringList CommandNameList()
{
    QStringList names;
    for (const Command &c : Commands)
        names.append(QLatin1String(c.name));
    return names;
}

const Command &FindCommandOrFail(const QString &name)
{
    if (const Command *command = FindCommand(name))
        return *command;
    throw UsageError(QuoteInput(name) + QLatin1String(" is not a command") +
                     Suggestion(name, CommandNameList(), CommandNames()));
}

void Call::badInput(const QString &message)
{
    m_badInput = true;
    out.error(message);
    if (!keepGoing)
        m_stop = true;
}

std::optional<TColor> Call::read(const QString &text, const std::function<QString()> &where)
{
    const color::ColorReading reading = color::ReadColor(text, from);
    mappedBy = reading.mappedBy;
    if (reading.mappedBy) {
        out.error(
            {QuoteInputUtf8(text), " mapped into sRGB; deltaEOK ", FixedDecimals(*reading.mappedBy, 3)});
    }
    if (reading.color)
        return reading.color;
    const QString problem = QuoteInput(text) + QLatin1Char(' ') + reading.problem;
    badInput(where ? where() + QLatin1String(": ") + problem : problem);
    return std::nullopt;
}

void Call::forEachInputLine(const std::function<void(const QString &line, qint64 number)> &handler)
{
    // The input is read once; a second "-" finds it at its end.
    if (m_inputUsed)
        return;
    m_inputUsed = true;
    // Whoever types or pipes one colour at a time sees its answer before the next.
    LineReader reader(m_input, [this] {
        out.flush();
        return !stopped();
    });
    while (!stopped()) {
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
            out.error(QStringLiteral("cannot read the standard input"));
            m_stop = true;
            return;
        case LineReader::Kind::End:
            return;
        }
    }
}

void Call::forEachColor(const QStringList &arguments, const ColorHandler &handler)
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
        if (stopped())
            break;
        if (argument == QLatin1String("-"))
            fromInput();
        else if (const std::optional<TColor> color = read(argument))
            handler(*color, argument);
    }
}

} // namespace cli
