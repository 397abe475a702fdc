// What each page shows as the user's work, as plain values: the state an undo or a redo puts back.
// The notation, the Grouped boxes and the page shown are views and are not part of it.
#pragma once

#include "color/htmltexts.h"
#include "color/tcolor.h"

#include <QString>
#include <array>
#include <cstdint>

namespace pages {

// One preview line with the options panel's controls for it.
struct TextLineState
{
    QString text;
    // The face box's text, which the line takes as typed.
    QString font;
    // The row each list has selected, -1 for none: the text of either box may be typed.
    int fontIndex = -1;
    int sizeIndex = -1;
    // The size box's text, which need not be a number; points is the size the line took last.
    QString sizeText;
    int points = 20;
    // The selected alignment item, -1 for none.
    int alignment = 0;

    friend bool operator==(const TextLineState &, const TextLineState &) = default;
};

struct RgbPageState
{
    // The rectangle's, the ellipse's and the text's colour.
    std::array<TColor, 3> colors{};
    // The upper and the lower line.
    std::array<TextLineState, 2> lines{};

    friend bool operator==(const RgbPageState &, const RgbPageState &) = default;
};

struct HtmlPageState
{
    // By colour::HtmlTag; a system colour stays one.
    std::array<TColor, color::HtmlTagCount> tags{};
    // The slider group's colour, which a system colour loaded into it can leave apart from its tag's.
    TColor group;
    int selectedTag = 0;
    // A bit per colour::HtmlText: the text still reads as the page started. Every other text reads as built
    // from the colours, since each rebuild follows the colours it is built from.
    std::uint8_t firstTexts = 0x7F;

    bool showsFirst(color::HtmlText text) const { return firstTexts & (1u << int(text)); }
    void setShowsFirst(color::HtmlText text, bool first);

    friend bool operator==(const HtmlPageState &, const HtmlPageState &) = default;
};

// The text the page starts with, which differs from the built one.
QString FirstText(color::HtmlText text);
// The text as the page builds it from the state's colours.
QString BuiltText(const HtmlPageState &state, color::HtmlText text);
// What the page shows for the text in that state.
QString ShownTextOf(const HtmlPageState &state, color::HtmlText text);

// Lets the texts of later equal to those of earlier share one copy, so that a long history of states holds
// each text once.
void ShareTexts(RgbPageState &later, const RgbPageState &earlier);

} // namespace pages
