// Every one of the 16,777,216 colours through each CSS form and back: apart from the forms' own test, as
// it takes minutes under the sanitizers; CTest runs one form a test.
#include "color/colorparser.h"
#include "color/cssformat.h"
#include "support/everycolor.h"
#include "support/hexcolor.h"

#include <QTest>
#include <array>
#include <cmath>

using color::CssForm;

Q_DECLARE_METATYPE(CssForm)

namespace {

// The text reads back as the colour, and as one the reader did not have to move into sRGB.
bool readsBackAs(const QString &text, int rgb)
{
    const color::ColorReading reading = color::ReadColor(text);
    return reading.color && rrggbb(*reading.color) == rgb && !reading.mappedBy;
}

// The numbers of a functional form, where they stand in the text.
std::array<QStringView, 3> numbersOf(const QString &text)
{
    std::array<QStringView, 3> numbers;
    QStringView rest = QStringView(text).sliced(text.indexOf(QLatin1Char('(')) + 1);
    if (rest.startsWith(QLatin1String("display-p3 ")))
        rest = rest.sliced(11);
    for (QStringView &number : numbers) {
        qsizetype end = 0;
        while (end < rest.size() && (rest.at(end).isDigit() || rest.at(end) == QLatin1Char('.') ||
                                     rest.at(end) == QLatin1Char('-')))
            ++end;
        number = rest.first(end);
        while (end < rest.size() && !rest.at(end).isDigit() && rest.at(end) != QLatin1Char('-'))
            ++end;
        rest = rest.sliced(end);
    }
    return numbers;
}

int decimalsOf(QStringView number)
{
    const qsizetype point = number.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : int(number.size() - point - 1);
}

// Digits, at most one point, no trailing zero after it, and no "-0".
bool plainNumber(QStringView number)
{
    QStringView digits = number;
    if (digits.startsWith(QLatin1Char('-')))
        digits = digits.sliced(1);
    if (digits.isEmpty() || number == QLatin1String("-0"))
        return false;
    int points = 0;
    for (QChar c : digits) {
        if (c == QLatin1Char('.'))
            ++points;
        else if (!c.isDigit())
            return false;
    }
    return points == 0 || (points == 1 && !digits.endsWith(QLatin1Char('0')) &&
                           !digits.endsWith(QLatin1Char('.')) && !digits.startsWith(QLatin1Char('.')));
}

std::optional<QString> checkFunction(CssForm form, int rgb)
{
    const QString text = color::WriteCssForm(form, hex(rgb)).text;
    const auto wrong = [&](const QString &what) { return std::optional<QString>(text + what); };
    if (!readsBackAs(text, rgb))
        return wrong(QStringLiteral(" does not read back as ") +
                     color::WriteCssForm(CssForm::Hex, hex(rgb)).text);
    const color::Coords exact = *color::CssFormNumbers(form, hex(rgb));
    const std::array<QStringView, 3> numbers = numbersOf(text);
    const std::optional<int> hue = form == CssForm::Hsl || form == CssForm::Hwb     ? std::optional<int>(0)
                                   : form == CssForm::Lch || form == CssForm::Oklch ? std::optional<int>(2)
                                                                                    : std::nullopt;
    for (std::size_t i = 0; i < 3; ++i) {
        const QStringView number = numbers.at(i);
        if (!plainNumber(number))
            return wrong(QLatin1String(" writes a number oddly: ") + number.toString());
        const int decimals = decimalsOf(number);
        const double half = 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9);
        const double written = number.toDouble();
        const bool isHue = hue && std::size_t(*hue) == i;
        const bool powerless = isHue && form != CssForm::Hsl && form != CssForm::Hwb &&
                               numbers.at(1).toDouble() == 0 && written == 0;
        const bool wrapped = isHue && written == 0 && std::abs(exact.at(i) - 360) <= half;
        if (std::abs(written - exact.at(i)) > half && !powerless && !wrapped)
            return wrong(QStringLiteral(" is not the colour's own numbers, rounded"));
        // A half of the last decimal may round either way, as the number's last binary digit has it.
        const double scaled = exact.at(i) * std::pow(10.0, decimals - 1);
        if (decimals == 0 || std::abs(std::abs(scaled - std::trunc(scaled)) - 0.5) < 1e-6)
            continue;
        QString shorter = text;
        QString fewer = QString::number(exact.at(i), 'f', decimals - 1);
        if (isHue && fewer.toDouble() == 360)
            fewer = QStringLiteral("0");
        shorter.replace(number.data() - text.data(), number.size(), fewer);
        if (readsBackAs(shorter, rgb))
            return wrong(QLatin1String(" has a decimal more than it needs: ") + shorter);
    }
    return std::nullopt;
}

std::optional<QString> checkRest(CssForm form, int rgb)
{
    const color::WrittenColor written = color::WriteCssForm(form, hex(rgb));
    const QString full = color::WriteCssForm(CssForm::Hex, hex(rgb)).text;
    const color::ColorReading back = color::ReadColor(written.text);
    if (!back.color)
        return written.text + QStringLiteral(" does not read as a colour");
    const bool same = rrggbb(*back.color) == rgb;
    switch (form) {
    case CssForm::Hex:
        if (!same || written.text.size() != 7 || written.text != written.text.toLower() || !written.exact)
            return written.text + QStringLiteral(" is not the colour's #rrggbb");
        break;
    case CssForm::ShortHex:
        if (!same || written.text.size() != (written.exact ? 4 : 7) || written.text.toLower() != written.text)
            return written.text + QStringLiteral(" is not the short hex, or else the full one, of ") + full;
        break;
    case CssForm::Name:
        if (same != written.exact)
            return written.text + QStringLiteral(" is marked exact wrongly for ") + full;
        if (color::WriteCssForm(CssForm::Name, *back.color).text != written.text)
            return written.text + QStringLiteral(" is not the first name of its colour");
        break;
    default:
        return written.text + QStringLiteral(" is of a form the test does not know");
    }
    return std::nullopt;
}

} // namespace

class tst_CssReadBack : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyColorReadsBack_data()
    {
        QTest::addColumn<CssForm>("form");
        for (const color::CssFormat &f : color::CssFormats)
            QTest::newRow(f.name) << f.form;
    }
    // The functional forms read back as the colour, each number is the colour's own rounded to the
    // decimals it shows, and none could show one decimal fewer. Hex reads back, and the short hex and the
    // name say whether they are the colour's own.
    void everyColorReadsBack()
    {
        QFETCH(CssForm, form);
        const bool numbers = color::CssFormNumbers(form, TColor()).has_value();
        const std::optional<QString> fault =
            firstFault([&](int rgb) { return numbers ? checkFunction(form, rgb) : checkRest(form, rgb); });
        QVERIFY2(!fault, qPrintable(fault.value_or(QString())));
    }
};

QTEST_APPLESS_MAIN(tst_CssReadBack)
#include "tst_cssreadback.moc"
