// The program's colour value: 0x00BBGGRR, red in the low byte. A top byte of 128 names a system colour.
#pragma once

#include <QMetaType>

#include <cstdint>

class TColor
{
public:
    constexpr TColor() = default;
    constexpr explicit TColor(std::int32_t value) : m_value(value) {}
    static constexpr TColor fromRgb(int red, int green, int blue)
    {
        return TColor(std::int32_t(red | (green << 8) | (blue << 16)));
    }

    constexpr std::int32_t value() const { return m_value; }
    constexpr int red() const { return m_value & 0xFF; }
    constexpr int green() const { return (m_value >> 8) & 0xFF; }
    constexpr int blue() const { return (m_value >> 16) & 0xFF; }
    constexpr bool isSystemColor() const { return (std::uint32_t(m_value) >> 24) == 0x80; }

    friend constexpr bool operator==(TColor, TColor) = default;

private:
    std::int32_t m_value = 0;
};

// The system colour for window text.
inline constexpr TColor clWindowText{std::int32_t(0x80000008)};

Q_DECLARE_METATYPE(TColor)
