// Colours written as 0xRRGGBB in the tests, the order people read them in, not TColor's 0x00BBGGRR.
#pragma once

#include "color/tcolor.h"

inline TColor hex(int rrggbb)
{
    return TColor::fromRgb((rrggbb >> 16) & 0xFF, (rrggbb >> 8) & 0xFF, rrggbb & 0xFF);
}

inline int rrggbb(TColor color)
{
    return (color.red() << 16) | (color.green() << 8) | color.blue();
}
