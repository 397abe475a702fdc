#include "pages/page_state.h"

#include <stdexcept>

namespace pages {

void HtmlPageState::setShowsFirst(colour::HtmlText text, bool first)
{
    const auto bit = std::uint8_t(1u << int(text));
    firstTexts = first ? std::uint8_t(firstTexts | bit) : std::uint8_t(firstTexts & ~bit);
}

QString FirstText(colour::HtmlText text)
{
    switch (text) {
    case colour::HtmlText::BodyTag:
        return QStringLiteral(R"(<body bgcolor="#FFFFFF"  text="#000000"   link="#0000FF"  )"
                              R"(alink="#00FF00" vlink="#FF00FF">)");
    case colour::HtmlText::CssBodyRule:
        return QStringLiteral("Body { background-color: #FFFFFF;  color: #000000; }");
    case colour::HtmlText::CssLinkRule:
        return QStringLiteral("A:link { color: #0000FF }");
    case colour::HtmlText::CssActiveRule:
        return QStringLiteral("A:active { color: #00FF00 }");
    case colour::HtmlText::CssVisitedRule:
        return QStringLiteral("A:visited { color: #FF00FF }");
    case colour::HtmlText::FontTag:
        return QStringLiteral(R"(<font color="#000000"></font>)");
    case colour::HtmlText::CssFontRule:
        return QStringLiteral("P {color: #000000}");
    }
    throw std::out_of_range("HTML text out of range");
}

QString BuiltText(const HtmlPageState &state, colour::HtmlText text)
{
    colour::HtmlColours colours;
    for (int tag = 0; tag < colour::HtmlTagCount; ++tag)
        colour::ColourOfTag(colours, colour::HtmlTag(tag)) = state.tags.at(std::size_t(tag));
    return colour::BuiltText(text, colours);
}

QString ShownTextOf(const HtmlPageState &state, colour::HtmlText text)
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
