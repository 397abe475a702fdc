#include "pages/pagestate.h"

#include <stdexcept>

namespace pages {

void HtmlPageState::setShowsFirst(color::HtmlText text, bool first)
{
    const auto bit = std::uint8_t(1u << int(text));
    firstTexts = first ? std::uint8_t(firstTexts | bit) : std::uint8_t(firstTexts & ~bit);
}

QString FirstText(color::HtmlText text)
{
    switch (text) {
    case color::HtmlText::BodyTag:
        return QStringLiteral(R"(<body bgcolor="#FFFFFF"  text="#000000"   link="#0000FF"  )"
                              R"(alink="#00FF00" vlink="#FF00FF">)");
    case color::HtmlText::CssBodyRule:
        return QStringLiteral("Body { background-color: #FFFFFF;  color: #000000; }");
    case color::HtmlText::CssLinkRule:
        return QStringLiteral("A:link { color: #0000FF }");
    case color::HtmlText::CssActiveRule:
        return QStringLiteral("A:active { color: #00FF00 }");
    case color::HtmlText::CssVisitedRule:
        return QStringLiteral("A:visited { color: #FF00FF }");
    case color::HtmlText::FontTag:
        return QStringLiteral(R"(<font color="#000000"></font>)");
    case color::HtmlText::CssFontRule:
        return QStringLiteral("P {color: #000000}");
    }
    throw std::out_of_range("HTML text out of range");
}

QString BuiltText(const HtmlPageState &state, color::HtmlText text)
{
    color::HtmlColors colors;
    for (int tag = 0; tag < color::HtmlTagCount; ++tag)
        color::ColorOfTag(colors, color::HtmlTag(tag)) = state.tags.at(std::size_t(tag));
    return color::BuiltText(text, colors);
}

QString ShownTextOf(const HtmlPageState &state, color::HtmlText text)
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
