#include "colour/htmltexts.h"

#include "colour/hexformat.h"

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

QList<HtmlText> TextsOfTag(HtmlTag tag)
{
    switch (tag) {
    case HtmlTag::Background:
    case HtmlTag::BodyText:
        return {HtmlText::BodyTag, HtmlText::CssBodyRule};
    case HtmlTag::Link:
        return {HtmlText::BodyTag, HtmlText::CssLinkRule};
    case HtmlTag::ActiveLink:
        return {HtmlText::BodyTag, HtmlText::CssActiveRule};
    case HtmlTag::VisitedLink:
        return {HtmlText::BodyTag, HtmlText::CssVisitedRule};
    case HtmlTag::FontTag:
        return {HtmlText::FontTexts};
    }
    return {};
}

} // namespace colour
