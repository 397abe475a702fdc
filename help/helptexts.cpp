#include "help/helptexts.h"

#include "help/links.h"
#include "product.h"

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

QList<SheetText> buildSheetTexts()
{
    // Blanks at either end of a line and runs of blanks inside it are part of the text.
    // clang-format off
    return {
        {QStringLiteral("hlp_RGB"), QStringLiteral("RGB"),
         {
             QString(),
             QStringLiteral("  The RGB page allows you to create inspiring "),
             QStringLiteral("  color  combinations  using  two backgrounds "),
             QStringLiteral("  and some text."),
             QString(),
             QStringLiteral("  There is separate set of sliders for each object "),
             QStringLiteral("  (text, rectangle and ellipse). Each set of sliders "),
             QStringLiteral("  is  comprised  of  three  sliders.  One  for  each "),
             QStringLiteral("  primary  color  making  the  final  color.   These "),
             QStringLiteral("  sliders can be controlled with the mouse or the "),
             QStringLiteral("  arrow keys."),
         }},
        {QStringLiteral("hlp_HVT"), QStringLiteral("Hex Value Types"),
         {
             QString(),
             QStringLiteral("  Change the format of the displayed hex value "),
             QStringLiteral("  to one of the following formats"),
             QString(),
             QStringLiteral("     -  HTML "),
             QStringLiteral("     -  Java "),
             QStringLiteral("     -  C / C++ "),
             QStringLiteral("     -  Visual Basic "),
             QStringLiteral("     -  Pascal / Delphi "),
         }},
        {QStringLiteral("hlp_randomize"), QStringLiteral("Randomize"),
         {
             QString(),
             QStringLiteral("  The Randomize button randomly selects colors "),
             QStringLiteral("  for either the rectangle, ellipse and text  OR for "),
             QStringLiteral("  the current  HTML  tag.   If the grouped  box is "),
             QStringLiteral("  checked  the colors will  gravitate towards gray "),
             QStringLiteral("  tones."),
             QString(),
         }},
        {QStringLiteral("hlp_options"), QStringLiteral("Options"),
         {
             QString(),
             QStringLiteral("  The Options button pops up a new window which "),
             QStringLiteral("  allows you to change the text,  font,  font size and "),
             QStringLiteral("  alignment of  the two  lines of text over  the ellipse "),
             QStringLiteral("  and rectangle."),
         }},
        {QStringLiteral("hlp_browser"), QStringLiteral("Browser Safe Colors"),
         {
             QString(),
             QStringLiteral("  The Browser Safe Colors button takes all the "),
             QStringLiteral("  colors on the current page  and chooses the "),
             QStringLiteral("  closest Netscape (browser friendly) color. "),
             QString(),
             QStringLiteral("  Example:"),
             QStringLiteral("     Non-Browser Safe       #F45420"),
             QStringLiteral("  becomes"),
             QStringLiteral("     Browser Safe               #FF6633"),
             QString(),
             QStringLiteral("  To undo it: Ctrl+Z, or right-click the preview."),
         }},
        {QStringLiteral("hlp_shapes"), QStringLiteral("Rectangle, Ellipse and Text"),
         {
             QString(),
             QStringLiteral("     The  Rectangle,  Ellipse  and  Text  let  you "),
             QStringLiteral("      experiment with different color combinations. "),
             QStringLiteral("      Some colors look very different  on different "),
             QStringLiteral("      backgrounds."),
             QString(),
             QStringLiteral("     There is separate set of sliders for each object "),
             QStringLiteral("     (text, rectangle and ellipse). Each set of sliders "),
             QStringLiteral("     is  comprised  of  three  sliders.  One  for  each "),
             QStringLiteral("     primary  color  making  the  final  color.   These "),
             QStringLiteral("     sliders can be controlled with the mouse or the "),
             QStringLiteral("     arrow keys."),
             QString(),
         }},
        {QStringLiteral("hlp_HTML"), QStringLiteral("HTML Tags"),
         {
             QString(),
             QStringLiteral("    To change the color of an HTML tag either"),
             QStringLiteral("    click on the  example of  the  tag  or on the "),
             QStringLiteral("    radio buttons below.  "),
             QString(),
             QStringLiteral("    You can tell which tag is selected by looking"),
             QStringLiteral("    at the label on the sliders."),
         }},
        {QStringLiteral("hlp_Body"), QStringLiteral("HTML Body Tag"),
         {
             QString(),
             QStringLiteral("  The HTML Body Tag can be used by selecting "),
             QStringLiteral("   the part you want and then"),
             QString(),
             QStringLiteral("   -  right clicking and choosing copy  or"),
             QStringLiteral("   -  Ctrl-C (to copy) and then Ctrl-V (to paste)  "),
             QStringLiteral("      (works just about anywhere)"),
         }},
        {QStringLiteral("hlp_font"), QStringLiteral("HTML Font Tag"),
         {
             QString(),
             QStringLiteral("  The Font Tag displays the code you would "),
             QStringLiteral("  put around  the text  to be  modified in your"),
             QStringLiteral("  HTML code. For Example:"),
             QStringLiteral(" "),
             QStringLiteral("  <font color=\"#FF00FF\">Some Text</font>"),
             QString(),
             QStringLiteral("  This would make \"Some Text\" a magenta"),
             QStringLiteral("  color.  It  is  important  to  remember  the "),
             QStringLiteral("  ending  tag </font>."),
         }},
        {QStringLiteral("hlp_CSS"), QStringLiteral("CSS: Body and Font Tags"),
         {
             QString(),
             QStringLiteral("  The CSS (cascading style sheets) Body and"),
             QStringLiteral("  Font tags  can  be copied  directly in to  your "),
             QStringLiteral("  style sheet  or  HTML code by selecting  the "),
             QStringLiteral("  tag  and  then using either the mouse  ( right "),
             QStringLiteral("  click  and  choose copy )  or   the keyboard  "),
             QStringLiteral("  ( Ctrl-C  to  copy to the  clipboard  and Ctrl-V "),
             QStringLiteral("  to paste)."),
         }},
        {QStringLiteral("hlp_sliders"), QStringLiteral("Sliders"),
         {
             QString(),
             QStringLiteral("     There is separate set of sliders for each object "),
             QStringLiteral("     (text, rectangle and ellipse). Each set of sliders "),
             QStringLiteral("     is  comprised  of  three  sliders.  One  for  each "),
             QStringLiteral("     primary  color  making  the  final  color.   These "),
             QStringLiteral("     sliders can be controlled  with  the mouse,  the "),
             QStringLiteral("     arrow keys or the page up and down keys."),
             QStringLiteral("     Right-click a set to pick its color from the screen."),
         }},
        {QStringLiteral("hlp_support"), QStringLiteral("Support and Bug Reports"),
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
         }},
        {QStringLiteral("hlp_license"), QStringLiteral("License"), licenseText()},
    };
    // clang-format on
}

} // namespace

const QList<SheetText> &SheetTexts()
{
    static const QList<SheetText> texts = buildSheetTexts();
    return texts;
}

} // namespace help
