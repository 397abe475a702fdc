#include "colour/htmltexts.h"

#include "colour/hexformat.h"

#include <stdexcept>

namespace colour {

QString BodyTag(const HtmlColours &colours)
{
    return QLatin1String("<body bgcolor=") + RGBToHex(colours.background) + QLatin1String(" text=") +
           RGBToHex(colours.bodyText) + QLatin1String(" link=") + RGBToHex(colours.link) +
           QLatin1String(" alink=") + RGBToHex(colours.activeLink) + QLatin1String(" vlink=") +
           RGBToHex(colours.visitedLink) + QLatin1String(">");
}

QString CssBodyRule(TColor background, TColor bodyText)
{
    return QLatin1String("Body { background-color: ") + RGBToHexSS(background) + QLatin1String(";  ") +
           QLatin1String("  color: ") + RGBToHexSS(bodyText) + QLatin1String("; }");
}

QString CssLinkRule(TColor link)
{
    return QLatin1String("A:link { color: ") + RGBToHexSS(link) + QLatin1String(" }");
}

QString CssActiveRule(TColor activeLink)
{
    return QLatin1String("A:active { color: ") + RGBToHexSS(activeLink) + QLatin1String(" }");
}

QString CssVisitedRule(TColor visitedLink)
{
    return QLatin1String("A:visited { color: ") + RGBToHexSS(visitedLink) + QLatin1String(" }");
}

QString FontTag(TColor fontTag)
{
    return QLatin1String("<font color=") + RGBToHex(fontTag) + QLatin1String("> </font>");
}

QString CssFontRule(TColor fontTag)
{
    return QLatin1String("P {color: ") + RGBToHexSS(fontTag) + QLatin1String("}");
}

TColor &ColourOfTag(HtmlColours &colours, HtmlTag tag)
{
    switch (tag) {
    case HtmlTag::Background:
        return colours.background;
    case HtmlTag::Link:
        return colours.link;
    case HtmlTag::BodyText:
        return colours.bodyText;
    case HtmlTag::ActiveLink:
        return colours.activeLink;
    case HtmlTag::FontTag:
        return colours.fontTag;
    case HtmlTag::VisitedLink:
        return colours.visitedLink;
    }
    throw std::out_of_range("HTML tag out of range");
}

QString BuiltText(HtmlText text, const HtmlColours &colours)
{
    switch (text) {
    case HtmlText::BodyTag:
        return BodyTag(colours);
    case HtmlText::CssBodyRule:
        return CssBodyRule(colours.background, colours.bodyText);
    case HtmlText::CssLinkRule:
        return CssLinkRule(colours.link);
    case HtmlText::CssActiveRule:
        return CssActiveRule(colours.activeLink);
    case HtmlText::CssVisitedRule:
        return CssVisitedRule(colours.visitedLink);
    case HtmlText::FontTag:
        return FontTag(colours.fontTag);
    case HtmlText::CssFontRule:
        return CssFontRule(colours.fontTag);
    }
    throw std::out_of_range("HTML text out of range");
}

QList<HtmlText> TextsOfTag(HtmlTag tag)
{
    // A text shows a tag's colour when it changes with that colour alone: so the builders stay the one
    // place that says which colours each text reads.
    HtmlColours black{};
    HtmlColours changed = black;
    ColourOfTag(changed, tag) = TColor::fromRgb(255, 255, 255);
    QList<HtmlText> texts;
    for (int i = 0; i < HtmlTextCount; ++i) {
        const auto text = HtmlText(i);
        if (BuiltText(text, black) != BuiltText(text, changed))
            texts.append(text);
    }
    return texts;
}

} // namespace colour
