#include "color/safepalette.h"

#include <limits>

namespace color {

void InitSafePalette(TSafePalette &palette)
{
    int n = 0;
    for (int i = 0; i <= 1; ++i) {
        for (int j = 0; j <= 1; ++j) {
            for (int k = 0; k <= 1; ++k)
                palette.entry(++n) = {128 * i, 128 * j, 128 * k};
        }
    }
    for (int i = 0; i <= 5; ++i) {
        for (int j = 0; j <= 5; ++j) {
            for (int k = 0; k <= 5; ++k)
                palette.entry(++n) = {51 * i, 51 * j, 51 * k};
        }
    }
}

TColor NearestSafeColor(const TSafePalette &palette, TColor color)
{
    const int red = color.red();
    const int green = color.green();
    const int blue = color.blue();
    std::int32_t bestDistance = std::numeric_limits<std::int32_t>::max();
    int best = 1;
    for (int n = 1; n <= TSafePalette::Count; ++n) {
        const SafeEntry &e = palette.entry(n);
        const std::int32_t distance = (red - e.red) * (red - e.red) + (green - e.green) * (green - e.green) +
                                      (blue - e.blue) * (blue - e.blue);
        // Only a strictly nearer entry replaces the best: ties go to the earlier one.
        if (bestDistance > distance) {
            bestDistance = distance;
            best = n;
        }
    }
    const SafeEntry &e = palette.entry(best);
    return TColor::fromRgb(e.red, e.green, e.blue);
}

} // namespace color
