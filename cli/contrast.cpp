#include "cli/contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace cli {
namespace {

// Each of the 256 channel values, once.
const std::array<double, 256> Linear = [] {
    std::array<double, 256> table{};
    for (int channel = 0; channel < 256; ++channel) {
        const double c = channel / 255.0;
        table.at(std::size_t(channel)) = c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return table;
}();

double linear(int channel)
{
    return Linear.at(std::size_t(channel));
}

} // namespace

double RelativeLuminance(TColor color)
{
    return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) + 0.0722 * linear(color.blue());
}

double ContrastRatio(TColor first, TColor second)
{
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // (L1 + 0.05) / (L2 + 0.05) scaled by 20, which keeps black on white at exactly 21.
    return (20 * std::max(a, b) + 1) / (20 * std::min(a, b) + 1);
}

int RatioHundredths(double ratio)
{
    int hundredths = int(std::floor(ratio * 100));
    // The product can round up to the next whole hundredth; step back until the figure is not above the
    // ratio.
    while (hundredths / 100.0 > ratio)
        --hundredths;
    return hundredths;
}

QString FormatRatio(double ratio)
{
    const int h = RatioHundredths(ratio);
    return QString::number(h / 100) + QLatin1Char('.') +
           QString::number(h % 100).rightJustified(2, QLatin1Char('0'));
}

ContrastVerdict JudgeContrast(TColor foreground, TColor background)
{
    ContrastVerdict v;
    v.ratio = ContrastRatio(foreground, background);
    v.normalAA = v.ratio >= 4.5;
    v.normalAAA = v.ratio >= 7;
    v.largeAA = v.ratio >= 3;
    v.largeAAA = v.ratio >= 4.5;
    return v;
}

} // namespace cli
