// The reference palette of browser-safe colours and the snap of any colour to its nearest entry.
#pragma once

#include "color/tcolor.h"

#include <array>
#include <cstdint>

namespace color {

struct SafeEntry
{
    std::int32_t red = 0;
    std::int32_t green = 0;
    std::int32_t blue = 0;

    friend constexpr bool operator==(const SafeEntry &, const SafeEntry &) = default;
};

// 224 entries, numbered 1 to 224: the eight 0/128 colours, then the 216 six-level ones.
// All zeros until InitSafePalette fills it.
class TSafePalette
{
public:
    static constexpr int Count = 224;

    // n runs from 1 to Count; anything else throws std::out_of_range.
    const SafeEntry &entry(int n) const { return m_entries.at(std::size_t(n - 1)); }
    SafeEntry &entry(int n) { return m_entries.at(std::size_t(n - 1)); }

private:
    std::array<SafeEntry, Count> m_entries{};
};

void InitSafePalette(TSafePalette &palette);

// The first of the nearest entries, as a plain colour; the argument's top byte is ignored.
TColor NearestSafeColor(const TSafePalette &palette, TColor color);

} // namespace color
