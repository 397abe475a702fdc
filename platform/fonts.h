// Screen fonts and the faces the program asks for by their classic names.
#pragma once

#include <QFont>
#include <QStringList>

namespace platform {

// Maps the classic faces ("MS Sans Serif", "Arial", "Arial Black", "Times New Roman") to installed ones.
void InstallFontSubstitutions();
// The families installed for the screen, in alphabetical order.
QStringList ScreenFonts();
// A font by face and size in points; "Arial Black" comes out in its black weight.
QFont MakeFont(const QString &face, int points, bool bold = false);
// The face of the program's controls and windows: "MS Sans Serif" at 8 points.
QFont ControlFont(bool bold = false);
// The face of the group boxes' captions: "Arial Black" at 8 points.
QFont CaptionFont();

} // namespace platform
