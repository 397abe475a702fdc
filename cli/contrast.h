// The WCAG 2 contrast of two colours: relative luminance of sRGB, the ratio and the four verdicts.
#pragma once

#include "colour/tcolor.h"

#include <QString>

namespace cli {

// 0 for black to 1 for white.
double RelativeLuminance(TColor color);
// From 1 to 21, the same whichever colour is the lighter.
double ContrastRatio(TColor first, TColor second);

// The ratio cut (never rounded) to hundredths, so that a shown figure is never above the true one.
int RatioHundredths(double ratio);
// "4.47" for 4.478; "21.00" for 21.
QString FormatRatio(double ratio);

struct ContrastVerdict
{
    double ratio = 1;
    bool normalAA = false;  // 4.5
    bool normalAAA = false; // 7
    bool largeAA = false;   // 3
    bool largeAAA = false;  // 4.5
};

ContrastVerdict JudgeContrast(TColor foreground, TColor background);

} // namespace cli
