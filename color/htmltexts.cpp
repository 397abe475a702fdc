#include "color/htmltexts.h"

#include "color/hexformat.h"

#include <stdexcept>

namespace color {

QString BodyTag(const HtmlColors &colors)
{
    return QLatin1String("<body bgcolor=") + RGBToHex(colors.background) + QLatin1String(" text=") +
           RGBToHex(colors.bodyText) + QLatin1String(" link=") + RGBToHex(colors.link) +
           QLatin1String(" alink=") + RGBToHex(colors.activeLink) + QLatin1String(" vlink=") +
           RGBToHex(colors.visitedLink) + QLatin1String(">");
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

TColor &ColorOfTag(HtmlColors &colors, HtmlTag tag)
{
    switch (tag) {
    case HtmlTag::Background:
        return colors.background;
    case HtmlTag::Link:
        return colors.link;
    case HtmlTag::BodyText:
        return colors.bodyText;
    case HtmlTag::ActiveLink:
        return colors.activeLink;
    case HtmlTag::FontTag:
        return colors.fontTag;
    case HtmlTag::VisitedLink:
        return colors.visitedLink;
    }
    throw std::out_of_range("HTML tag out of range");
}

QString BuiltText(HtmlText text, const HtmlColors &colors)
{
    switch (text) {
    case HtmlText::BodyTag:
        return BodyTag(colors);
    case HtmlText::CssBodyRule:
        return CssBodyRule(colors.background, colors.bodyText);
    case HtmlText::CssLinkRule:
        return CssLinkRule(colors.link);
    case HtmlText::CssActiveRule:
        return CssActiveRule(colors.activeLink);
    case HtmlText::CssVisitedRule:
        return CssVisitedRule(colors.visitedLink);
    case HtmlText::FontTag:
        return FontTag(colors.fontTag);
    case HtmlText::CssFontRule:
        return CssFontRule(colors.fontTag);
    }
    throw std::out_of_range("HTML text out of range");
}

QList<HtmlText> TextsOfTag(HtmlTag tag)
{
    // A text shows a tag's colour when it changes with that colour alone: so the builders stay the one
    // place that says which colours each text reads.
    HtmlColors black{};
    HtmlColors changed = black;
    ColorOfTag(changed, tag) = TColor::fromRgb(255, 255, 255);
    QList<HtmlText> texts;
    for (int i = 0; i < HtmlTextCount; ++i) {
        const auto text = HtmlText(i);
        if (BuiltText(text, black) != BuiltText(text, changed))
            texts.append(text);
    }
    return texts;
}

} // namespace color
