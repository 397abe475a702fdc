#include "color/hexformat.h"
#include "color/safepalette.h"

#include <QTest>

using color::SafeEntry;
using color::TSafePalette;

class tst_SafePalette : public QObject
{
    Q_OBJECT

private:
    static TColor parse(const QString &rrggbb)
    {
        bool ok = false;
        const uint rgb = rrggbb.mid(1).toUInt(&ok, 16);
        Q_ASSERT(ok && rrggbb.size() == 7);
        return TColor::fromRgb(int(rgb >> 16) & 0xFF, int(rgb >> 8) & 0xFF, int(rgb) & 0xFF);
    }

    TSafePalette m_palette;

private Q_SLOTS:
    void initTestCase() { color::InitSafePalette(m_palette); }

    void entries_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::newRow("1 black") << 1 << 0 << 0 << 0;
        QTest::newRow("2 first blue") << 2 << 0 << 0 << 128;
        QTest::newRow("3 green before blue varies") << 3 << 0 << 128 << 0;
        QTest::newRow("5 red") << 5 << 128 << 0 << 0;
        QTest::newRow("8 grey") << 8 << 128 << 128 << 128;
        QTest::newRow("9 black again") << 9 << 0 << 0 << 0;
        QTest::newRow("10") << 10 << 0 << 0 << 51;
        QTest::newRow("15 blue steps first") << 15 << 0 << 51 << 0;
        QTest::newRow("45 red steps last") << 45 << 51 << 0 << 0;
        QTest::newRow("202") << 202 << 255 << 102 << 51;
        QTest::newRow("224 white") << 224 << 255 << 255 << 255;
    }
    void entries()
    {
        QFETCH(int, n);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QCOMPARE(m_palette.entry(n), (SafeEntry{red, green, blue}));
    }

    void numberingIsChecked()
    {
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, m_palette.entry(0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, m_palette.entry(TSafePalette::Count + 1));
    }

    void refillingWritesTheSameTable()
    {
        TSafePalette again = m_palette;
        again.entry(100) = {1, 2, 3};
        color::InitSafePalette(again);
        for (int n = 1; n <= TSafePalette::Count; ++n)
            QCOMPARE(again.entry(n), m_palette.entry(n));
    }

    void nearest_data()
    {
        QTest::addColumn<TColor>("color");
        QTest::addColumn<QString>("expected");
        const auto row = [this](const char *name, const char *from, const char *to) {
            QTest::newRow(name) << parse(QLatin1String(from)) << QString::fromLatin1(to);
        };
        row("help page example, entry 202", "#F45420", "#FF6633");
        row("tie at 507, entry 8 before #666666", "#737373", "#808080");
        row("tie at 169, entry 5 before #660000", "#730000", "#800000");
        row("0/128 grey is in the table", "#808080", "#808080");
        row("0/128 green is in the table", "#008000", "#008000");
        row("432 against 507 for #999999", "#8C8C8C", "#808080");
        row("432 against 507 for #808080", "#8D8D8D", "#999999");
        row("25 rounds down", "#191919", "#000000");
        row("26 rounds up to 51", "#1A1A1A", "#333333");
        row("black is entry 1", "#000000", "#000000");
        row("white is entry 224", "#FFFFFF", "#FFFFFF");
        QTest::newRow("system colour for window text snaps by its low bytes")
            << clWindowText << QStringLiteral("#000000");
        QTest::newRow("top byte dropped") << TColor(std::int32_t(0x7F3366FF)) << QStringLiteral("#FF6633");
    }
    void nearest()
    {
        QFETCH(TColor, color);
        QFETCH(QString, expected);
        const TColor snapped = color::NearestSafeColor(m_palette, color);
        QCOMPARE(color::RGBToHexSS(snapped), expected);
        QCOMPARE(snapped.value() >> 24, 0);
    }

    void everyEntrySnapsToItself()
    {
        for (int n = 1; n <= TSafePalette::Count; ++n) {
            const SafeEntry &e = m_palette.entry(n);
            const TColor color = TColor::fromRgb(e.red, e.green, e.blue);
            QCOMPARE(color::NearestSafeColor(m_palette, color), color);
        }
    }

    void emptyTableGivesBlack()
    {
        const TSafePalette empty;
        QCOMPARE(color::NearestSafeColor(empty, TColor::fromRgb(200, 100, 50)), TColor::fromRgb(0, 0, 0));
    }
};

QTEST_APPLESS_MAIN(tst_SafePalette)
#include "tst_safepalette.moc"
