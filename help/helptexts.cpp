#include "help/helptexts.h"

#include "help/links.h"
#include "product.h"
#include <iterator>

namespace help {

namespace {

// One paragraph a line; the box wraps them.
QStringList licenseText()
{
    // clang-format off
    return {
        QString(),
        QStringLiteral("  Huemill ") + QLatin1String(product::Version),
        QStringLiteral("  Copyright (c) 2026 Velloran Labs"),
        QString(),
        QStringLiteral("  TERMS OF USE"),
        QString(),
        QStringLiteral("  Permission is hereby granted, free of charge, to any person obtaining a copy of this "
                       "software and associated documentation files (the \"Software\"), to deal in the "
                       "Software without restriction, including without limitation the rights to use, copy, "
                       "modify, merge, publish, distribute, sublicense, and/or sell copies of the Software, "
                       "and to permit persons to whom the Software is furnished to do so, subject to the "
                       "following conditions:"),
        QString(),
        QStringLiteral("  The above copyright notice and this permission notice shall be included in all "
                       "copies or substantial portions of the Software."),
        QString(),
        QStringLiteral("  DISCLAIMER OF WARRANTY AND LIABILITY"),
        QString(),
        QStringLiteral("  THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, "
                       "INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A "
                       "PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT "
                       "HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF "
                       "CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE "
                       "OR THE USE OR OTHER DEALINGS IN THE SOFTWARE."),
        QString(),
        QStringLiteral("  Colours shown on screen depend on the display and its settings; check important "
                       "colours on the devices your audience uses."),
    };
    // clang-format on
}

// The sheets whose texts are fixed, as one text read where it lies: a sheet's name, a tab and its title on
// its first line, then its lines, each ended by a line feed; a form feed ends each sheet. Kept as data, the
// texts cost no code to make: the help page's making runs through them once. Blanks at either end of a line
// and runs of blanks inside it are part of the text.
// clang-format off
constexpr char16_t FixedSheets[] =
    u"hlp_RGB\tRGB\n"
    u"\n"
    u"  The RGB page allows you to create inspiring \n"
    u"  color  combinations  using  two backgrounds \n"
    u"  and some text.\n"
    u"\n"
    u"  There is separate set of sliders for each object \n"
    u"  (text, rectangle and ellipse). Each set of sliders \n"
    u"  is  comprised  of  three  sliders.  One  for  each \n"
    u"  primary  color  making  the  final  color.   These \n"
    u"  sliders can be controlled with the mouse or the \n"
    u"  arrow keys.\n"
    u"\f"
    u"hlp_HVT\tHex Value Types\n"
    u"\n"
    u"  Change the format of the displayed hex value \n"
    u"  to one of the following formats\n"
    u"\n"
    u"     -  HTML \n"
    u"     -  Java \n"
    u"     -  C / C++ \n"
    u"     -  Visual Basic \n"
    u"     -  Pascal / Delphi \n"
    u"\f"
    u"hlp_randomize\tRandomize\n"
    u"\n"
    u"  The Randomize button randomly selects colors \n"
    u"  for either the rectangle, ellipse and text  OR for \n"
    u"  the current  HTML  tag.   If the grouped  box is \n"
    u"  checked  the colors will  gravitate towards gray \n"
    u"  tones.\n"
    u"\n"
    u"\f"
    u"hlp_options\tOptions\n"
    u"\n"
    u"  The Options button pops up a new window which \n"
    u"  allows you to change the text,  font,  font size and \n"
    u"  alignment of  the two  lines of text over  the ellipse \n"
    u"  and rectangle.\n"
    u"\f"
    u"hlp_browser\tBrowser Safe Colors\n"
    u"\n"
    u"  The Browser Safe Colors button takes all the \n"
    u"  colors on the current page  and chooses the \n"
    u"  closest Netscape (browser friendly) color. \n"
    u"\n"
    u"  Example:\n"
    u"     Non-Browser Safe       #F45420\n"
    u"  becomes\n"
    u"     Browser Safe               #FF6633\n"
    u"\n"
    u"  To undo it: Ctrl+Z, or right-click the preview.\n"
    u"\f"
    u"hlp_shapes\tRectangle, Ellipse and Text\n"
    u"\n"
    u"     The  Rectangle,  Ellipse  and  Text  let  you \n"
    u"      experiment with different color combinations. \n"
    u"      Some colors look very different  on different \n"
    u"      backgrounds.\n"
    u"\n"
    u"     There is separate set of sliders for each object \n"
    u"     (text, rectangle and ellipse). Each set of sliders \n"
    u"     is  comprised  of  three  sliders.  One  for  each \n"
    u"     primary  color  making  the  final  color.   These \n"
    u"     sliders can be controlled with the mouse or the \n"
    u"     arrow keys.\n"
    u"\n"
    u"\f"
    u"hlp_HTML\tHTML Tags\n"
    u"\n"
    u"    To change the color of an HTML tag either\n"
    u"    click on the  example of  the  tag  or on the \n"
    u"    radio buttons below.  \n"
    u"\n"
    u"    You can tell which tag is selected by looking\n"
    u"    at the label on the sliders.\n"
    u"\f"
    u"hlp_Body\tHTML Body Tag\n"
    u"\n"
    u"  The HTML Body Tag can be used by selecting \n"
    u"   the part you want and then\n"
    u"\n"
    u"   -  right clicking and choosing copy  or\n"
    u"   -  Ctrl-C (to copy) and then Ctrl-V (to paste)  \n"
    u"      (works just about anywhere)\n"
    u"\f"
    u"hlp_font\tHTML Font Tag\n"
    u"\n"
    u"  The Font Tag displays the code you would \n"
    u"  put around  the text  to be  modified in your\n"
    u"  HTML code. For Example:\n"
    u" \n"
    u"  <font color=\"#FF00FF\">Some Text</font>\n"
    u"\n"
    u"  This would make \"Some Text\" a magenta\n"
    u"  color.  It  is  important  to  remember  the \n"
    u"  ending  tag </font>.\n"
    u"\f"
    u"hlp_CSS\tCSS: Body and Font Tags\n"
    u"\n"
    u"  The CSS (cascading style sheets) Body and\n"
    u"  Font tags  can  be copied  directly in to  your \n"
    u"  style sheet  or  HTML code by selecting  the \n"
    u"  tag  and  then using either the mouse  ( right \n"
    u"  click  and  choose copy )  or   the keyboard  \n"
    u"  ( Ctrl-C  to  copy to the  clipboard  and Ctrl-V \n"
    u"  to paste).\n"
    u"\f"
    u"hlp_sliders\tSliders\n"
    u"\n"
    u"     There is separate set of sliders for each object \n"
    u"     (text, rectangle and ellipse). Each set of sliders \n"
    u"     is  comprised  of  three  sliders.  One  for  each \n"
    u"     primary  color  making  the  final  color.   These \n"
    u"     sliders can be controlled  with  the mouse,  the \n"
    u"     arrow keys or the page up and down keys.\n"
    u"     Right-click a set to pick its color from the screen.\n"
    u"\f";
// clang-format on

// Each fixed sheet, its texts referring to FixedSheets itself.
QList<SheetText> fixedSheetTexts()
{
    const auto piece = [](QStringView text) { return QString::fromRawData(text.data(), text.size()); };
    QList<SheetText> texts;
    const QStringView all(FixedSheets, std::size(FixedSheets) - 1);
    for (const QStringView sheet : all.split(u'\f', Qt::SkipEmptyParts)) {
        QList<QStringView> lines = sheet.split(u'\n');
        lines.removeLast(); // after the last line's feed
        const QStringView head = lines.takeFirst();
        const qsizetype tab = head.indexOf(u'\t');
        SheetText text{piece(head.left(tab)), piece(head.mid(tab + 1)), {}};
        text.lines.reserve(lines.size());
        for (const QStringView line : lines)
            text.lines.append(piece(line));
        texts.append(std::move(text));
    }
    return texts;
}

QList<SheetText> buildSheetTexts()
{
    QList<SheetText> texts = fixedSheetTexts();
    // Blanks at either end of a line and runs of blanks inside it are part of the text.
    // clang-format off
    texts.append({QStringLiteral("hlp_support"), QStringLiteral("Support and Bug Reports"),
        {
            QString(),
            QStringLiteral("     Thank-you for using Huemill."),
            QString(),
            QStringLiteral("     You can get help, send comments "),
            QStringLiteral("     and bug reports to:"),
            QString(),
            QString(13, QLatin1Char(' ')) + SupportMailAddress(),
            QString(),
            QStringLiteral("     Help make Huemill the program  YOU want! "),
            QStringLiteral("     Send your comments and suggestions today!"),
        }});
    // clang-format on
    texts.append({QStringLiteral("hlp_license"), QStringLiteral("License"), licenseText()});
    return texts;
}

} // namespace

const QList<SheetText> &SheetTexts()
{
    static const QList<SheetText> texts = buildSheetTexts();
    return texts;
}

} // namespace help
