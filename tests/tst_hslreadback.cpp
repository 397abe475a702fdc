// Every one of the 16,777,216 colours through hsl() and back: apart from the parser's own test, as it
// takes minutes under the sanitizers.
#include "color/colorparser.h"
#include "support/everycolor.h"
#include "support/hexcolor.h"

#include <QTest>
#include <algorithm>
#include <array>
#include <string>

namespace {

int asHex(const color::ColorReading &reading)
{
    return reading.color ? rrggbb(*reading.color) : -1;
}

// A value of hsl() as a fraction of integers, computed without floating point.
struct Exact
{
    qint64 numerator;
    qint64 denominator;

    // Halves up, as CSS rounds; a hue of 360 is 0.
    QString rounded(int decimals, bool isHue) const
    {
        qint64 scale = 1;
        for (int i = 0; i < decimals; ++i)
            scale *= 10;
        qint64 n = (2 * numerator * scale + denominator) / (2 * denominator);
        if (isHue && n == 360 * scale)
            n = 0;
        // Short enough to stay out of the heap until the end: the test makes tens of millions.
        std::string digits = std::to_string(n);
        if (digits.size() < std::size_t(decimals) + 1)
            digits.insert(0, std::size_t(decimals) + 1 - digits.size(), '0');
        if (decimals > 0)
            digits.insert(digits.size() - std::size_t(decimals), 1, '.');
        return QString::fromLatin1(digits);
    }
};

// CSS Color 4's rgbToHsl in degrees and percent.
std::array<Exact, 3> exactHsl(int rgb)
{
    const int r = (rgb >> 16) & 0xFF;
    const int g = (rgb >> 8) & 0xFF;
    const int b = rgb & 0xFF;
    const int max = std::max({r, g, b});
    const int min = std::min({r, g, b});
    const int chroma = max - min;
    const Exact light{10 * (max + min), 51};
    if (chroma == 0)
        return {Exact{0, 1}, Exact{0, 1}, light};
    const Exact saturation{100 * chroma, std::min(max + min, 510 - max - min)};
    qint64 sixths = 0;
    if (max == r)
        sixths = g - b + (g < b ? 6 * chroma : 0);
    else if (max == g)
        sixths = b - r + 2 * chroma;
    else
        sixths = r - g + 4 * chroma;
    return {Exact{60 * sixths, chroma}, saturation, light};
}

} // namespace

class tst_HslReadBack : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every colour: its hsl() reads back as itself, each number is the colour's own rounded to the
    // decimals it shows, and none of them could show one decimal fewer.
    void everyHslReadsBack()
    {
        const std::optional<QString> fault = firstFault([](int rgb) -> std::optional<QString> {
            const QString text = color::FormatHslFunction(hex(rgb));
            const auto wrong = [&](const QString &what) { return std::optional<QString>(text + what); };
            if (asHex(color::ReadColor(text)) != rgb)
                return wrong(QStringLiteral(" reads back as another colour"));
            if (!text.startsWith(QLatin1String("hsl(")) || !text.endsWith(QLatin1String("%)")))
                return wrong(QStringLiteral(" is not hsl(h, s%, l%)"));
            std::array<QStringView, 3> numbers;
            QStringView rest = QStringView(text).sliced(4, text.size() - 6);
            for (QStringView &number : numbers) {
                const qsizetype comma = rest.indexOf(QLatin1Char(','));
                number = comma < 0 ? rest : rest.first(comma);
                rest = comma < 0 ? QStringView() : rest.sliced(comma + 2);
            }
            if (!numbers[1].endsWith(QLatin1Char('%')) || !rest.isEmpty())
                return wrong(QStringLiteral(" is not hsl(h, s%, l%)"));
            numbers[1].chop(1);
            const std::array<Exact, 3> values = exactHsl(rgb);
            for (std::size_t i = 0; i < 3; ++i) {
                const qsizetype point = numbers.at(i).indexOf(QLatin1Char('.'));
                const int decimals = point < 0 ? 0 : int(numbers.at(i).size() - point - 1);
                if (numbers.at(i) != values.at(i).rounded(decimals, i == 0))
                    return wrong(QStringLiteral(" is not the colour's own hsl, rounded"));
                if (decimals == 0)
                    continue;
                QString shorter = text;
                shorter.replace(numbers.at(i).data() - text.data(), numbers.at(i).size(),
                                values.at(i).rounded(decimals - 1, i == 0));
                if (asHex(color::ReadColor(shorter)) == rgb)
                    return wrong(QLatin1String(" has a decimal more than it needs: ") + shorter);
            }
            return std::nullopt;
        });
        QVERIFY2(!fault, qPrintable(fault.value_or(QString())));
    }
};

QTEST_APPLESS_MAIN(tst_HslReadBack)
#include "tst_hslreadback.moc"
