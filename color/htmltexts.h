// The HTML and CSS colour texts of the HTML tags page, built from plain colours.
#pragma once

#include "color/tcolor.h"

#include <QList>
#include <QString>

namespace color {

struct HtmlColors
{
    TColor background;
    TColor bodyText;
    TColor link;
    TColor activeLink;
    TColor visitedLink;
    TColor fontTag;
};

// The HTML page's colours when it starts, which the command line's html command takes for those left out.
// The font tag starts with the window text's system colour.
inline constexpr HtmlColors HtmlPageStartColors{
    TColor::fromRgb(255, 255, 255), TColor::fromRgb(0, 0, 0),     TColor::fromRgb(0, 0, 255),
    TColor::fromRgb(0, 128, 0),     TColor::fromRgb(255, 0, 255), clWindowText,
};

// Every colour is written with its hex formatting's trailing blank, so the attributes stand two blanks apart.
QString BodyTag(const HtmlColors &colors);
QString CssBodyRule(TColor background, TColor bodyText);
QString CssLinkRule(TColor link);
QString CssActiveRule(TColor activeLink);
QString CssVisitedRule(TColor visitedLink);
QString FontTag(TColor fontTag);
QString CssFontRule(TColor fontTag);

// The six tags the HTML page colours, in the order of its tag choice.
enum class HtmlTag
{
    Background,
    Link,
    BodyText,
    ActiveLink,
    FontTag,
    VisitedLink
};
inline constexpr int HtmlTagCount = 6;

// The seven texts of the HTML page, in the order they are shown, the four CSS rules in their lines' order.
enum class HtmlText
{
    BodyTag,
    CssBodyRule,
    CssLinkRule,
    CssActiveRule,
    CssVisitedRule,
    FontTag,
    CssFontRule
};
inline constexpr int HtmlTextCount = 7;

// The colour of one tag among the six.
TColor &ColorOfTag(HtmlColors &colors, HtmlTag tag);
// The text built from the colours; the one place that says which colours a text shows.
QString BuiltText(HtmlText text, const HtmlColors &colors);
// The texts that show the tag's colour, in the order of HtmlText.
QList<HtmlText> TextsOfTag(HtmlTag tag);

} // namespace color
