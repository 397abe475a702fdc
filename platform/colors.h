// Turns the program's colour values into Qt's, system colours included.
#pragma once

#include "color/tcolor.h"

#include <QColor>

namespace platform {

// Plain colours by their bytes; system colours from the application's palette.
QColor ToQColor(TColor color);

} // namespace platform
