#include "pages/page_state.h"

#include <stdexcept>

namespace pages {

void HtmlPageState::setShowsFirst(ShownText text, bool first)
{
    const auto bit = std::uint8_t(1u << int(text));
    firstTexts = first ? std::uint8_t(firstTexts | bit) : std::uint8_t(firstTexts & ~bit);
}

QString FirstText(ShownText text)
{
    switch (text) {
    case ShownText::BodyTag:
        return QStringLiteral(R"(<body bgcolor="#FFFFFF"  text="#000000"   link="#0000FF"  )"
                              R"(alink="#00FF00" vlink="#FF00FF">)");
    case ShownText::CssBodyRule:
        return QStringLiteral("Body { background-color: #FFFFFF;  color: #000000; }");
    case ShownText::CssLinkRule:
        return QStringLiteral("A:link { color: #0000FF }");
    case ShownText::CssActiveRule:
        return QStringLiteral("A:active { color: #00FF00 }");
    case ShownText::CssVisitedRule:
        return QStringLiteral("A:visited { color: #FF00FF }");
    case ShownText::FontTag:
        return QStringLiteral(R"(<font color="#000000"></font>)");
    case ShownText::CssFontRule:
        return QStringLiteral("P {color: #000000}");
    }
    throw std::out_of_range("HTML text out of range");
}

QString BuiltText(const HtmlPageState &state, ShownText text)
{
    using colour::HtmlTag;
    const auto tag = [&state](HtmlTag which) { return state.tags.at(std::size_t(which)); };
    switch (text) {
    case ShownText::BodyTag: {
        colour::HtmlColours colours;
        colours.background = tag(HtmlTag::Background);
        colours.link = tag(HtmlTag::Link);
        colours.bodyText = tag(HtmlTag::BodyText);
        colours.activeLink = tag(HtmlTag::ActiveLink);
        colours.visitedLink = tag(HtmlTag::VisitedLink);
        return colour::BodyTag(colours);
    }
    case ShownText::CssBodyRule:
        return colour::CssBodyRule(tag(HtmlTag::Background), tag(HtmlTag::BodyText));
    case ShownText::CssLinkRule:
        return colour::CssLinkRule(tag(HtmlTag::Link));
    case ShownText::CssActiveRule:
        return colour::CssActiveRule(tag(HtmlTag::ActiveLink));
    case ShownText::CssVisitedRule:
        return colour::CssVisitedRule(tag(HtmlTag::VisitedLink));
    case ShownText::FontTag:
        return colour::FontTag(tag(HtmlTag::FontTag));
    case ShownText::CssFontRule:
        return colour::CssFontRule(tag(HtmlTag::FontTag));
    }
    throw std::out_of_range("HTML text out of range");
}

QString ShownTextOf(const HtmlPageState &state, ShownText text)
{
    return state.showsFirst(text) ? FirstText(text) : BuiltText(state, text);
}

void ShareTexts(RgbPageState &later, const RgbPageState &earlier)
{
    for (std::size_t i = 0; i < later.lines.size(); ++i) {
        TextLineState &line = later.lines.at(i);
        const TextLineState &before = earlier.lines.at(i);
        for (auto member : {&TextLineState::text, &TextLineState::font, &TextLineState::sizeText}) {
            if (line.*member == before.*member)
                line.*member = before.*member;
        }
    }
}

} // namespace pages
