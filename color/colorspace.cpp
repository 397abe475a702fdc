#include "color/colorspace.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace color {
namespace {

using Matrix = std::array<Coords, 3>;

// Inlined: the gamut search runs a dozen of them a colour, and a call costs as much as the product.
[[gnu::always_inline]] inline Coords times(const Matrix &m, const Coords &v)
{
    Coords r{};
    for (std::size_t i = 0; i < 3; ++i)
        r[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return r;
}

// CSS Color 4's matrices, as its sample code gives them.
constexpr Matrix SrgbToXyz{{{506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
                            {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
                            {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270}}};
constexpr Matrix XyzToSrgb{{{12831.0 / 3959, -329.0 / 214, -1974.0 / 3959},
                            {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
                            {705.0 / 12673, -2585.0 / 12673, 705.0 / 667}}};
constexpr Matrix P3ToXyz{{{608311.0 / 1250200, 189793.0 / 714400, 198249.0 / 1000160},
                          {35783.0 / 156275, 247089.0 / 357200, 198249.0 / 2500400},
                          {0.0, 32229.0 / 714400, 5220557.0 / 5000800}}};
constexpr Matrix XyzToP3{{{446124.0 / 178915, -333277.0 / 357830, -72051.0 / 178915},
                          {-14852.0 / 17905, 63121.0 / 35810, 423.0 / 17905},
                          {11844.0 / 330415, -50337.0 / 660830, 316169.0 / 330415}}};
constexpr Matrix A98ToXyz{{{573536.0 / 994567, 263643.0 / 1420810, 187206.0 / 994567},
                           {591459.0 / 1989134, 6239551.0 / 9945670, 374412.0 / 4972835},
                           {53769.0 / 1989134, 351524.0 / 4972835, 4929758.0 / 4972835}}};
constexpr Matrix XyzToA98{{{1829569.0 / 896150, -506331.0 / 896150, -308931.0 / 896150},
                           {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
                           {16779.0 / 1248040, -147721.0 / 1248040, 1266979.0 / 1248040}}};
constexpr Matrix Rec2020ToXyz{{{63426534.0 / 99577255, 20160776.0 / 139408157, 47086771.0 / 278816314},
                               {26158966.0 / 99577255, 472592308.0 / 697040785, 8267143.0 / 139408157},
                               {0.0, 19567812.0 / 697040785, 295819943.0 / 278816314}}};
constexpr Matrix XyzToRec2020{{{30757411.0 / 17917100, -6372589.0 / 17917100, -4539589.0 / 17917100},
                               {-19765991.0 / 29648200, 47925759.0 / 29648200, 467509.0 / 29648200},
                               {792561.0 / 44930125, -1921689.0 / 44930125, 42328811.0 / 44930125}}};
// ProPhoto's are against D50.
constexpr Matrix ProphotoToXyzD50{{{0.79776664490064230, 0.13518129740053308, 0.03134773412839220},
                                   {0.28807482881940130, 0.71183523424187300, 0.00008993693872564},
                                   {0.0, 0.0, 0.82510460251046020}}};
constexpr Matrix XyzD50ToProphoto{{{1.34578688164715830, -0.25557208737979464, -0.05110186497554526},
                                   {-0.54463070512490190, 1.50824774284514680, 0.02052744743642139},
                                   {0.0, 0.0, 1.21196754563894520}}};
// Bradford's chromatic adaptation.
constexpr Matrix D65ToD50{{{1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
                           {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
                           {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371}}};
constexpr Matrix D50ToD65{{{0.955473421488075, -0.02309845494876471, 0.06325924320057072},
                           {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
                           {0.012314014864481998, -0.020507649298898964, 1.330365926242124}}};
constexpr Matrix XyzToLms{{{0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
                           {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
                           {0.0481771893596242, 0.2642395317527308, 0.6335478284694309}}};
constexpr Matrix LmsToOklab{{{0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
                             {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
                             {0.0259040424655478, 0.7827717124575296, -0.8086757549230774}}};
constexpr Matrix LmsToXyz{{{1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
                           {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
                           {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816}}};
constexpr Matrix OklabToLms{{{1.0, 0.3963377773761749, 0.2158037573099136},
                             {1.0, -0.1055613458156586, -0.0638541728258133},
                             {1.0, -0.0894841775298119, -1.2914855480194092}}};

constexpr Coords D50White{0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};

// The transfer functions, extended to negative values by symmetry as CSS Color 4 extends them.
double srgbToLinear(double v)
{
    const double a = std::abs(v);
    return a <= 0.04045 ? v / 12.92 : std::copysign(std::pow((a + 0.055) / 1.055, 2.4), v);
}
double srgbFromLinear(double v)
{
    const double a = std::abs(v);
    return a > 0.0031308 ? std::copysign(1.055 * std::pow(a, 1 / 2.4) - 0.055, v) : 12.92 * v;
}
double a98ToLinear(double v)
{
    return std::copysign(std::pow(std::abs(v), 563.0 / 256), v);
}
double a98FromLinear(double v)
{
    return std::copysign(std::pow(std::abs(v), 256.0 / 563), v);
}
double prophotoToLinear(double v)
{
    const double a = std::abs(v);
    return a <= 16.0 / 512 ? v / 16 : std::copysign(std::pow(a, 1.8), v);
}
double prophotoFromLinear(double v)
{
    const double a = std::abs(v);
    return a >= 1.0 / 512 ? std::copysign(std::pow(a, 1 / 1.8), v) : 16 * v;
}
// CSS Color 4 now gives rec2020 the display's gamma of 2.4 (BT.1886), not the camera's curve.
double rec2020ToLinear(double v)
{
    return std::copysign(std::pow(std::abs(v), 2.4), v);
}
double rec2020FromLinear(double v)
{
    return std::copysign(std::pow(std::abs(v), 1 / 2.4), v);
}

Coords each(const Coords &c, double (*f)(double))
{
    return {f(c[0]), f(c[1]), f(c[2])};
}

constexpr double LabKappa = 24389.0 / 27;
constexpr double LabEpsilon = 216.0 / 24389;

Coords labToXyzD50(const Coords &lab)
{
    const double f1 = (lab[0] + 16) / 116;
    const double f0 = lab[1] / 500 + f1;
    const double f2 = f1 - lab[2] / 200;
    const auto cube = [](double f) {
        const double f3 = f * f * f;
        return f3 > LabEpsilon ? f3 : (116 * f - 16) / LabKappa;
    };
    const double y = lab[0] > LabKappa * LabEpsilon ? f1 * f1 * f1 : lab[0] / LabKappa;
    return {cube(f0) * D50White[0], y * D50White[1], cube(f2) * D50White[2]};
}

Coords xyzD50ToLab(const Coords &xyz)
{
    Coords f{};
    for (std::size_t i = 0; i < 3; ++i) {
        const double v = xyz.at(i) / D50White.at(i);
        f.at(i) = v > LabEpsilon ? std::cbrt(v) : (LabKappa * v + 16) / 116;
    }
    return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

Coords xyzToOklab(const Coords &xyz)
{
    const Coords lms = times(XyzToLms, xyz);
    return times(LmsToOklab, {CubeRoot(lms[0]), CubeRoot(lms[1]), CubeRoot(lms[2])});
}

Coords oklabToXyz(const Coords &lab)
{
    return times(LmsToXyz, each(times(OklabToLms, lab), [](double v) { return v * v * v; }));
}

Coords toPolar(const Coords &lab)
{
    const double hue = std::atan2(lab[2], lab[1]) * 180 / std::numbers::pi;
    return {lab[0], std::hypot(lab[1], lab[2]), hue < 0 ? hue + 360 : hue};
}

Coords fromPolar(const Coords &lch)
{
    const double radians = lch[2] * std::numbers::pi / 180;
    return {lch[0], lch[1] * std::cos(radians), lch[1] * std::sin(radians)};
}

double hueDegrees(double h)
{
    const double r = std::fmod(h, 360.0);
    return r < 0 ? r + 360 : r;
}

// CSS Color 4's hslToRgb, saturation and lightness from 0 to 100.
Coords hslToSrgb(const Coords &hsl)
{
    const double h = hueDegrees(hsl[0]);
    const double s = hsl[1] / 100;
    const double l = hsl[2] / 100;
    auto f = [&](double n) {
        const double k = std::fmod(n + h / 30, 12.0);
        const double a = s * std::min(l, 1 - l);
        return l - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {f(0), f(8), f(4)};
}

// CSS Color 4's rgbToHsl; a negative saturation turns into a positive one of the opposite hue.
Coords srgbToHsl(const Coords &rgb)
{
    const double max = std::max({rgb[0], rgb[1], rgb[2]});
    const double min = std::min({rgb[0], rgb[1], rgb[2]});
    const double light = (min + max) / 2;
    const double d = max - min;
    double hue = 0;
    double sat = 0;
    if (d != 0) {
        sat = (light == 0 || light == 1) ? 0 : (max - light) / std::min(light, 1 - light);
        if (max == rgb[0])
            hue = (rgb[1] - rgb[2]) / d + (rgb[1] < rgb[2] ? 6 : 0);
        else if (max == rgb[1])
            hue = (rgb[2] - rgb[0]) / d + 2;
        else
            hue = (rgb[0] - rgb[1]) / d + 4;
        hue *= 60;
    }
    if (sat < 0) {
        hue += 180;
        sat = -sat;
    }
    return {hueDegrees(hue), sat * 100, light * 100};
}

Coords hwbToSrgb(const Coords &hwb)
{
    const double w = hwb[1] / 100;
    const double b = hwb[2] / 100;
    if (w + b >= 1) {
        const double grey = w / (w + b);
        return {grey, grey, grey};
    }
    Coords c = hslToSrgb({hwb[0], 100, 50});
    for (double &v : c)
        v = v * (1 - w - b) + w;
    return c;
}

Coords srgbToHwb(const Coords &rgb)
{
    const double white = std::min({rgb[0], rgb[1], rgb[2]});
    const double black = 1 - std::max({rgb[0], rgb[1], rgb[2]});
    // The hue is the one of the largest channel: hsl()'s turn to the opposite hue, which keeps its
    // saturation positive beyond sRGB, has no part in whiteness and blackness, which may be negative.
    const double light = (white + 1 - black) / 2;
    double hue = srgbToHsl(rgb)[0];
    if (white != 1 - black && (light < 0 || light > 1))
        hue = hueDegrees(hue + 180);
    return {hue, white * 100, black * 100};
}

Coords toXyzD65(ColorSpace from, const Coords &c)
{
    switch (from) {
    case ColorSpace::Srgb:
        return times(SrgbToXyz, each(c, srgbToLinear));
    case ColorSpace::SrgbLinear:
        return times(SrgbToXyz, c);
    case ColorSpace::DisplayP3:
        return times(P3ToXyz, each(c, srgbToLinear));
    case ColorSpace::DisplayP3Linear:
        return times(P3ToXyz, c);
    case ColorSpace::A98Rgb:
        return times(A98ToXyz, each(c, a98ToLinear));
    case ColorSpace::ProphotoRgb:
        return times(D50ToD65, times(ProphotoToXyzD50, each(c, prophotoToLinear)));
    case ColorSpace::Rec2020:
        return times(Rec2020ToXyz, each(c, rec2020ToLinear));
    case ColorSpace::XyzD50:
        return times(D50ToD65, c);
    case ColorSpace::XyzD65:
        return c;
    case ColorSpace::Lab:
        return times(D50ToD65, labToXyzD50(c));
    case ColorSpace::Lch:
        return times(D50ToD65, labToXyzD50(fromPolar(c)));
    case ColorSpace::Oklab:
        return oklabToXyz(c);
    case ColorSpace::Oklch:
        return oklabToXyz(fromPolar(c));
    case ColorSpace::Hsl:
        return toXyzD65(ColorSpace::Srgb, hslToSrgb(c));
    case ColorSpace::Hwb:
        return toXyzD65(ColorSpace::Srgb, hwbToSrgb(c));
    }
    return c;
}

Coords fromXyzD65(ColorSpace to, const Coords &xyz)
{
    switch (to) {
    case ColorSpace::Srgb:
        return each(times(XyzToSrgb, xyz), srgbFromLinear);
    case ColorSpace::SrgbLinear:
        return times(XyzToSrgb, xyz);
    case ColorSpace::DisplayP3:
        return each(times(XyzToP3, xyz), srgbFromLinear);
    case ColorSpace::DisplayP3Linear:
        return times(XyzToP3, xyz);
    case ColorSpace::A98Rgb:
        return each(times(XyzToA98, xyz), a98FromLinear);
    case ColorSpace::ProphotoRgb:
        return each(times(XyzD50ToProphoto, times(D65ToD50, xyz)), prophotoFromLinear);
    case ColorSpace::Rec2020:
        return each(times(XyzToRec2020, xyz), rec2020FromLinear);
    case ColorSpace::XyzD50:
        return times(D65ToD50, xyz);
    case ColorSpace::XyzD65:
        return xyz;
    case ColorSpace::Lab:
        return xyzD50ToLab(times(D65ToD50, xyz));
    case ColorSpace::Lch:
        return toPolar(xyzD50ToLab(times(D65ToD50, xyz)));
    case ColorSpace::Oklab:
        return xyzToOklab(xyz);
    case ColorSpace::Oklch:
        return toPolar(xyzToOklab(xyz));
    case ColorSpace::Hsl:
        return srgbToHsl(fromXyzD65(ColorSpace::Srgb, xyz));
    case ColorSpace::Hwb:
        return srgbToHwb(fromXyzD65(ColorSpace::Srgb, xyz));
    }
    return xyz;
}

bool inSrgb(const Coords &rgb, double slack = 0)
{
    return std::all_of(rgb.begin(), rgb.end(), [&](double v) { return v >= -slack && v <= 1 + slack; });
}

// CSS rounds halves up; the slack keeps a half computed a hair below it from rounding down.
int byteOf(double unit)
{
    return int(std::floor(std::clamp(unit, 0.0, 1.0) * 255 + 0.5 + 1e-9));
}

} // namespace

std::optional<int> HueIndex(ColorSpace space)
{
    switch (space) {
    case ColorSpace::Hsl:
    case ColorSpace::Hwb:
        return 0;
    case ColorSpace::Lch:
    case ColorSpace::Oklch:
        return 2;
    default:
        return std::nullopt;
    }
}

bool IsRgbSpace(ColorSpace space)
{
    return space <= ColorSpace::Rec2020;
}

Coords ConvertColor(ColorSpace from, ColorSpace to, const Coords &c)
{
    if (from == to)
        return c;
    // The short roads, which keep the common cases exact and fast.
    if (from == ColorSpace::Oklch && to == ColorSpace::Oklab)
        return fromPolar(c);
    if (from == ColorSpace::Oklab && to == ColorSpace::Oklch)
        return toPolar(c);
    if (from == ColorSpace::Lch && to == ColorSpace::Lab)
        return fromPolar(c);
    if (from == ColorSpace::Lab && to == ColorSpace::Lch)
        return toPolar(c);
    if (from == ColorSpace::Srgb && to == ColorSpace::Hsl)
        return srgbToHsl(c);
    if (from == ColorSpace::Hsl && to == ColorSpace::Srgb)
        return hslToSrgb(c);
    if (from == ColorSpace::Srgb && to == ColorSpace::Hwb)
        return srgbToHwb(c);
    if (from == ColorSpace::Hwb && to == ColorSpace::Srgb)
        return hwbToSrgb(c);
    if (from == ColorSpace::Hsl && to == ColorSpace::Hwb)
        return srgbToHwb(hslToSrgb(c));
    if (from == ColorSpace::Hwb && to == ColorSpace::Hsl)
        return srgbToHsl(hwbToSrgb(c));
    if (from == ColorSpace::Srgb && to == ColorSpace::SrgbLinear)
        return each(c, srgbToLinear);
    if (from == ColorSpace::SrgbLinear && to == ColorSpace::Srgb)
        return each(c, srgbFromLinear);
    return fromXyzD65(to, toXyzD65(from, c));
}

double CubeRoot(double x)
{
    // The C library's steps, as it takes them: x as m 2^e with m from 0.5 to 1, a polynomial's guess at m's
    // root, one rational step, and the root of 2^(e mod 3) and 2^(e / 3) multiplied in; its frexp and
    // ldexp, calls of their own there, are done here on the bits, which for a normal x gives the same
    // doubles. Zero, subnormals, infinities and NaN take its own road.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    const int biased = int((bits >> 52) & 0x7FF);
    if (biased == 0 || biased == 0x7FF)
        return std::cbrt(x);
    const int e = biased - 1022;
    const std::uint64_t mantissaBits = (bits & 0x000FFFFFFFFFFFFFull) | (std::uint64_t(1022) << 52);
    double m = 0;
    std::memcpy(&m, &mantissaBits, sizeof m);
    constexpr double Cbrt2 = 1.2599210498948731648;
    constexpr double SquareCbrt2 = 1.5874010519681994748;
    constexpr std::array<double, 5> Factor{1.0 / SquareCbrt2, 1.0 / Cbrt2, 1.0, Cbrt2, SquareCbrt2};
    const double u =
        (0.354895765043919860 +
         ((1.50819193781584896 +
           ((-2.11499494167371287 +
             ((2.44693122563534430 +
               ((-1.83469277483613086 + (0.784932344976639262 - 0.145263899385486377 * m) * m) * m)) *
              m)) *
            m)) *
          m));
    const double t2 = u * u * u;
    const double ym = u * (t2 + 2.0 * m) / (2.0 * t2 + m) * Factor.at(std::size_t(2 + e % 3));
    // 2^(e / 3), normal for every normal x, so that the product is exact as ldexp's is.
    const std::uint64_t scaleBits = std::uint64_t(1023 + e / 3) << 52;
    double scale = 0;
    std::memcpy(&scale, &scaleBits, sizeof scale);
    return (x > 0.0 ? ym : -ym) * scale;
}

double DeltaEOK(const Coords &a, const Coords &b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                     (a[2] - b[2]) * (a[2] - b[2]));
}

namespace {

constexpr double Jnd = 0.02;
constexpr double Epsilon = 0.0001;

Coords linearOf(const Coords &oklab)
{
    return times(XyzToSrgb, oklabToXyz(oklab));
}

// CSS's chroma search from an OKLCH origin of lightness between 0 and 1, given the cosine and sine of its hue
// and its colour in linear sRGB; the colour found, in linear sRGB, clipped.
//
// The search stays in linear light: the transfer function is monotonic, so a channel is in gamut, and
// clipped, there as it is encoded, and only the colour found is encoded.
Coords searchChroma(const Coords &origin, double cosine, double sine, const Coords &originLinear)
{
    const auto oklabAt = [&](double chroma) { return Coords{origin[0], chroma * cosine, chroma * sine}; };
    // In gamut as its encoding is: only a channel within a hair of 1 needs the encoding to tell.
    const auto inGamut = [](const Coords &linear) {
        return std::all_of(linear.begin(), linear.end(), [](double v) {
            return v >= 0 && (v < 1 - 1e-9 || (v <= 1 + 1e-9 && srgbFromLinear(v) <= 1));
        });
    };
    const auto clipLinear = [](const Coords &linear) {
        return each(linear, [](double v) { return std::clamp(v, 0.0, 1.0); });
    };
    const auto distance = [](const Coords &clippedLinear, const Coords &oklab) {
        return DeltaEOK(xyzToOklab(times(SrgbToXyz, clippedLinear)), oklab);
    };
    Coords current = oklabAt(origin[1]);
    Coords clipped = clipLinear(originLinear);
    if (distance(clipped, current) < Jnd)
        return clipped;
    double min = 0;
    double max = origin[1];
    bool minInGamut = true;
    while (max - min > Epsilon) {
        const double chroma = (min + max) / 2;
        current = oklabAt(chroma);
        const Coords linear = linearOf(current);
        if (minInGamut && inGamut(linear)) {
            min = chroma;
            continue;
        }
        clipped = clipLinear(linear);
        const double e = distance(clipped, current);
        if (e < Jnd) {
            if (Jnd - e < Epsilon)
                break;
            minInGamut = false;
            min = chroma;
        } else {
            max = chroma;
        }
    }
    return clipped;
}

// MapIntoSrgb, given the colour already converted to sRGB.
Coords mapIntoSrgb(ColorSpace from, const Coords &c, const Coords &direct)
{
    if (inSrgb(direct))
        return direct;
    const Coords origin = ConvertColor(from, ColorSpace::Oklch, c);
    if (origin[0] >= 1)
        return {1, 1, 1};
    if (origin[0] <= 0)
        return {0, 0, 0};
    // The hue stays, and so do its cosine and sine.
    const double radians = origin[2] * std::numbers::pi / 180;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return each(
        searchChroma(origin, cosine, sine, linearOf({origin[0], origin[1] * cosine, origin[1] * sine})),
        srgbFromLinear);
}

// Whether a linear channel's encoding lies within the slack of sRGB's range; nullopt where only the encoding
// can tell. Below 0.99 it encodes to less than 0.9957, below -1e-6 to less than -1.2e-5, above 1.01 to more
// than 1.004.
std::optional<bool> linearInSrgb(double v)
{
    if (v >= 0 && v <= 0.99)
        return true;
    if (v < -1e-6 || v > 1.01)
        return false;
    return std::nullopt;
}

// What the reader hands over most, oklch() and oklab(), kept from converting twice: their OKLab and linear
// sRGB, and the hue's cosine and sine, serve the test of the gamut, the search and the distance moved alike,
// and a colour far outside is never encoded before it is mapped. Each step is the general road's own, so
// each value is its value.
SrgbColor oklabToSrgbColor(const Coords &lch, double cosine, double sine, const Coords &oklab)
{
    const Coords linear = linearOf(oklab);
    std::optional<bool> in = true;
    for (double v : linear) {
        const std::optional<bool> channel = linearInSrgb(v);
        if (channel == false) {
            in = false;
            break;
        }
        if (!channel)
            in = std::nullopt;
    }
    const auto bytes = [](const Coords &rgb) {
        return TColor::fromRgb(byteOf(rgb[0]), byteOf(rgb[1]), byteOf(rgb[2]));
    };
    if (in != false) {
        const Coords direct = each(linear, srgbFromLinear);
        if (in == true || inSrgb(direct, 1e-6))
            return {bytes(direct), std::nullopt};
    }
    // As ToSrgbColor and mapIntoSrgb go for a colour outside, less the tests that cannot hold then.
    Coords rgb;
    if (lch[0] >= 1)
        rgb = {1, 1, 1};
    else if (lch[0] <= 0)
        rgb = {0, 0, 0};
    else
        rgb = each(searchChroma(lch, cosine, sine, linear), srgbFromLinear);
    const double moved = DeltaEOK(oklab, xyzToOklab(toXyzD65(ColorSpace::Srgb, rgb)));
    return {bytes(rgb), moved < 0.0005 ? std::nullopt : std::optional<double>(moved)};
}

} // namespace

Coords MapIntoSrgb(ColorSpace from, const Coords &c)
{
    return mapIntoSrgb(from, c, ConvertColor(from, ColorSpace::Srgb, c));
}

SrgbColor ToSrgbColor(ColorSpace from, const Coords &c)
{
    if (from == ColorSpace::Oklch) {
        const double radians = c[2] * std::numbers::pi / 180;
        const double cosine = std::cos(radians);
        const double sine = std::sin(radians);
        return oklabToSrgbColor(c, cosine, sine, {c[0], c[1] * cosine, c[1] * sine});
    }
    const Coords direct = ConvertColor(from, ColorSpace::Srgb, c);
    SrgbColor result;
    Coords rgb = direct;
    // Less than a millionth out is the rounding of the conversion, not a colour outside sRGB.
    if (!inSrgb(direct, 1e-6)) {
        rgb = mapIntoSrgb(from, c, direct);
        const double moved = DeltaEOK(ConvertColor(from, ColorSpace::Oklab, c),
                                      ConvertColor(ColorSpace::Srgb, ColorSpace::Oklab, rgb));
        // A move well under an 8-bit step's is no news: the rounding moves every colour as far.
        if (!(moved < 0.0005))
            result.mappedBy = moved;
    }
    result.color = TColor::fromRgb(byteOf(rgb[0]), byteOf(rgb[1]), byteOf(rgb[2]));
    return result;
}

Coords FromSrgbColor(TColor color, ColorSpace to)
{
    return ConvertColor(ColorSpace::Srgb, to,
                        {color.red() / 255.0, color.green() / 255.0, color.blue() / 255.0});
}

} // namespace color
