#include "color/hexformat.h"
#include "color/notation.h"

#include <QTest>

class tst_HexFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void twoDigits_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("digits");
        QTest::newRow("zero") << 0 << QStringLiteral("00");
        QTest::newRow("leading zero") << 10 << QStringLiteral("0A");
        QTest::newRow("first two-digit") << 16 << QStringLiteral("10");
        QTest::newRow("upper case") << 200 << QStringLiteral("C8");
        QTest::newRow("top") << 255 << QStringLiteral("FF");
        QTest::newRow("above a byte, the low byte") << 0x11A << QStringLiteral("1A");
    }
    void twoDigits()
    {
        QFETCH(int, byte);
        QFETCH(QString, digits);
        QCOMPARE(color::TwoHexDigits(byte), digits);
        char16_t put[2] = {};
        color::PutTwoHexDigits(byte, put);
        QCOMPARE(QStringView(put, 2), digits);
    }

    void colors_data()
    {
        QTest::addColumn<TColor>("color");
        QTest::addColumn<QString>("css");
        QTest::newRow("white") << TColor::fromRgb(255, 255, 255) << QStringLiteral("#FFFFFF");
        QTest::newRow("black") << TColor::fromRgb(0, 0, 0) << QStringLiteral("#000000");
        QTest::newRow("pure blue is the third byte") << TColor(0x00FF0000) << QStringLiteral("#0000FF");
        QTest::newRow("red first, leading zeros kept")
            << TColor::fromRgb(3, 2, 1) << QStringLiteral("#030201");
        QTest::newRow("upper-case digits") << TColor::fromRgb(255, 102, 51) << QStringLiteral("#FF6633");
        QTest::newRow("mixed") << TColor::fromRgb(0xAB, 0x0C, 0xD9) << QStringLiteral("#AB0CD9");
    }
    void colors()
    {
        QFETCH(TColor, color);
        QFETCH(QString, css);
        QCOMPARE(color::RGBToHexSS(color), css);
        QCOMPARE(color::RGBToHex(color), QLatin1Char('"') + css + QLatin1String("\" "));
        QCOMPARE(color::RGBToHex(color).size(), 10);
    }

    void notations_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("HTML") << int(langHTML) << QStringLiteral("#C86432");
        QTest::newRow("Java") << int(langJava) << QStringLiteral("0xC86432");
        QTest::newRow("C") << int(langC) << QStringLiteral("0x3264C8");
        QTest::newRow("VB") << int(langVB) << QStringLiteral("&H3264C8&");
        QTest::newRow("Pascal") << int(langPascal) << QStringLiteral("$003264C8");
    }
    void notations()
    {
        QFETCH(int, language);
        QFETCH(QString, text);
        QCOMPARE(color::FormatNotation(TLanguage(language), QStringLiteral("C8"), QStringLiteral("64"),
                                       QStringLiteral("32")),
                 text);
    }

    // What the slider group's box shows: each byte as two digits, in the language's channel order.
    void colorInEveryNotation_data()
    {
        QTest::addColumn<TColor>("color");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("200,100,50") << TColor::fromRgb(200, 100, 50)
                                    << QStringList{"#C86432", "0xC86432", "0x3264C8", "&H3264C8&",
                                                   "$003264C8"};
        QTest::newRow("black") << TColor::fromRgb(0, 0, 0)
                               << QStringList{"#000000", "0x000000", "0x000000", "&H000000&", "$00000000"};
        QTest::newRow("leading zeros, byte order")
            << TColor::fromRgb(3, 2, 1)
            << QStringList{"#030201", "0x030201", "0x010203", "&H010203&", "$00010203"};
        QTest::newRow("top byte ignored")
            << TColor(std::int32_t(0x7F0A32C8))
            << QStringList{"#C8320A", "0xC8320A", "0x0A32C8", "&H0A32C8&", "$000A32C8"};
    }
    void colorInEveryNotation()
    {
        QFETCH(TColor, color);
        QFETCH(QStringList, texts);
        for (int language = langHTML; language <= langPascal; ++language)
            QCOMPARE(color::FormatColor(TLanguage(language), color), texts.at(language));
    }

    void notLanguageIsRefused()
    {
        QVERIFY(!color::IsLanguage(5));
        QVERIFY(!color::IsLanguage(-1));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, color::FormatNotation(TLanguage(5), {}, {}, {}));
    }
};

QTEST_APPLESS_MAIN(tst_HexFormat)
#include "tst_hexformat.moc"
