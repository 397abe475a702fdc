#include "cli/colornames.h"
#include "cli/colorparser.h"
#include "colour/notation.h"
#include "support/hexcolor.h"

#include <QColor>
#include <QTest>

namespace {

// -1 for "no colour".
int asHex(const cli::ColorReading &reading)
{
    if (!reading.color)
        return -1;
    return rrggbb(*reading.color);
}

const QString notAColour =
    QStringLiteral(" is not a colour; expected #RRGGBB, #RGB, RRGGBB, rgb(r, g, b), r,g,b or a colour name");
const QString outOfRange = QStringLiteral(" has a channel out of range; expected 0 to 255 for each");
const QString notOpaque = QStringLiteral(" is not opaque; expected a colour without transparency");

} // namespace

class tst_ColorParser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void commonForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rgb");     // -1: refused
        QTest::addColumn<QString>("why"); // what follows the quoted text when refused
        QTest::newRow("#RRGGBB") << "#C86432" << 0xC86432 << "";
        QTest::newRow("lower-case digits") << "#c86432" << 0xC86432 << "";
        QTest::newRow("RRGGBB without #") << "C86432" << 0xC86432 << "";
        QTest::newRow("#RGB doubles each digit") << "#C63" << 0xCC6633 << "";
        QTest::newRow("#AARRGGBB, opaque") << "#FFC86432" << 0xC86432 << "";
        QTest::newRow("rgb()") << "rgb(200, 100, 50)" << 0xC86432 << "";
        QTest::newRow("RGB() without blanks") << "RGB(200,100,50)" << 0xC86432 << "";
        QTest::newRow("rgb () with blanks inside") << "rgb ( 200 ,100, 50 )" << 0xC86432 << "";
        QTest::newRow("r,g,b") << "200,100,50" << 0xC86432 << "";
        QTest::newRow("r, g, b") << "200, 100, 50" << 0xC86432 << "";
        QTest::newRow("leading zeros in a channel") << "007,0,255" << 0x0700FF << "";
        QTest::newRow("name") << "tomato" << 0xFF6347 << "";
        QTest::newRow("name in capitals with a blank") << "Light Blue" << 0xADD8E6 << "";
        QTest::newRow("grey and gray") << "grey" << 0x808080 << "";
        QTest::newRow("blanks around") << "  #C86432\t" << 0xC86432 << "";

        QTest::newRow("empty") << "" << -1 << notAColour;
        QTest::newRow("only blanks") << "   " << -1 << notAColour;
        QTest::newRow("# alone") << "#" << -1 << notAColour;
        QTest::newRow("two digits") << "#12" << -1 << notAColour;
        QTest::newRow("five digits") << "#12345" << -1 << notAColour;
        QTest::newRow("seven digits") << "#1234567" << -1 << notAColour;
        QTest::newRow("too many digits") << "#123456789ABCDEF0123" << -1 << notAColour;
        QTest::newRow("not hex") << "#GGHHII" << -1 << notAColour;
        QTest::newRow("blank inside the digits") << "#C8 6432" << -1 << notAColour;
        QTest::newRow("three bare digits are no form") << "C86" << -1 << notAColour;
        QTest::newRow("five bare digits") << "C8643" << -1 << notAColour;
        QTest::newRow("unknown name") << "notacolour" << -1 << notAColour;
        QTest::newRow("two channels") << "rgb(1, 2)" << -1 << notAColour;
        QTest::newRow("four channels") << "1,2,3,4" << -1 << notAColour;
        QTest::newRow("empty channel") << "1,,3" << -1 << notAColour;
        QTest::newRow("fraction") << "1.5,2,3" << -1 << notAColour;
        QTest::newRow("unclosed rgb(") << "rgb(1,2,3" << -1 << notAColour;
        QTest::newRow("256") << "rgb(256, 0, 0)" << -1 << outOfRange;
        QTest::newRow("a long number") << "0,99999999999999999999,0" << -1 << outOfRange;
        QTest::newRow("negative") << "-1,0,0" << -1 << outOfRange;
        QTest::newRow("transparent") << "transparent" << -1 << notOpaque;
        QTest::newRow("half transparent #AARRGGBB") << "#80C86432" << -1 << notOpaque;
    }
    void commonForms()
    {
        QFETCH(QString, text);
        QFETCH(int, rgb);
        QFETCH(QString, why);
        const cli::ColorReading reading = cli::ReadColor(text);
        QCOMPARE(asHex(reading), rgb);
        QCOMPARE(reading.problem,
                 why.isEmpty() ? QString() : QLatin1Char('\'') + text + QLatin1Char('\'') + why);
    }

    // The names and #-forms read as the toolkit's own parser reads them.
    void namesAsTheToolkitReadsThem()
    {
        QStringList toolkitNames = QColor::colorNames();
        QVERIFY(toolkitNames.removeAll(QStringLiteral("transparent")) == 1);
        QCOMPARE(cli::ColorNames(), toolkitNames);
        for (const QString &name : toolkitNames) {
            const QColor expected = QColor::fromString(name);
            QCOMPARE(asHex(cli::ReadColor(name)), int(expected.rgb() & 0xFFFFFF));
            QCOMPARE(asHex(cli::ReadColor(name.toUpper())), int(expected.rgb() & 0xFFFFFF));
        }
    }
    void hashFormsAsTheToolkitReadsThem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("#RGB") << "#A1F";
        QTest::newRow("#RRGGBB") << "#0A32C8";
        QTest::newRow("#RRRGGGBBB") << "#FFFEEE000";
        QTest::newRow("#RRRGGGBBB, halves") << "#7FF800801";
        QTest::newRow("#RRRRGGGGBBBB") << "#123456789ABC";
        QTest::newRow("#RRRRGGGGBBBB, rounding edges") << "#007F00800180";
    }
    void hashFormsAsTheToolkitReadsThem()
    {
        QFETCH(QString, text);
        const QColor expected = QColor::fromString(text);
        QVERIFY(expected.isValid());
        QCOMPARE(asHex(cli::ReadColor(text)), int(expected.rgb() & 0xFFFFFF));
    }
    void everyTwelveBitChannelAsTheToolkit()
    {
        for (int v = 0; v < 4096; ++v) {
            const QString three = QStringLiteral("%1").arg(v, 3, 16, QLatin1Char('0'));
            const QString text = QLatin1Char('#') + three + three + three;
            QCOMPARE(asHex(cli::ReadColor(text)), int(QColor::fromString(text).rgb() & 0xFFFFFF));
        }
    }

    void literals_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rgb"); // -1: refused
        QTest::newRow("HTML") << int(langHTML) << "#C86432" << 0xC86432;
        QTest::newRow("HTML, lower case") << int(langHTML) << "#c86432" << 0xC86432;
        QTest::newRow("HTML needs six digits") << int(langHTML) << "#C86" << -1;
        QTest::newRow("HTML is no bare number") << int(langHTML) << "C86432" << -1;
        QTest::newRow("Java reads red first") << int(langJava) << "0xC86432" << 0xC86432;
        QTest::newRow("Java 0X") << int(langJava) << "0XC86432" << 0xC86432;
        QTest::newRow("Java 0xFF is blue") << int(langJava) << "0xFF" << 0x0000FF;
        QTest::newRow("C reads blue first") << int(langC) << "0x3264C8" << 0xC86432;
        QTest::newRow("C 0xFF is red") << int(langC) << "0xFF" << 0xFF0000;
        QTest::newRow("C, seven digits") << int(langC) << "0x1000000" << -1;
        QTest::newRow("C, no digits") << int(langC) << "0x" << -1;
        QTest::newRow("C, not hex") << int(langC) << "0x3264G8" << -1;
        QTest::newRow("C is not HTML") << int(langC) << "#C86432" << -1;
        QTest::newRow("VB") << int(langVB) << "&H3264C8&" << 0xC86432;
        QTest::newRow("VB without the closing &") << int(langVB) << "&h3264c8" << 0xC86432;
        QTest::newRow("VB, no digits") << int(langVB) << "&H&" << -1;
        QTest::newRow("VB is not C") << int(langVB) << "0x3264C8" << -1;
        QTest::newRow("Pascal") << int(langPascal) << "$003264C8" << 0xC86432;
        QTest::newRow("Pascal without the zero byte") << int(langPascal) << "$3264C8" << 0xC86432;
        QTest::newRow("Pascal system colour") << int(langPascal) << "$80000008" << -1;
        QTest::newRow("Pascal, nine digits") << int(langPascal) << "$0003264C8" << -1;
        QTest::newRow("blanks around") << int(langPascal) << " $003264C8 " << 0xC86432;
        QTest::newRow("empty") << int(langJava) << "" << -1;
    }
    void literals()
    {
        QFETCH(int, language);
        QFETCH(QString, text);
        QFETCH(int, rgb);
        const cli::ColorReading reading = cli::ReadLiteral(TLanguage(language), text);
        QCOMPARE(asHex(reading), rgb);
        QCOMPARE(reading.problem.isEmpty(), rgb >= 0);
        if (rgb < 0)
            QVERIFY2(reading.problem.startsWith(QLatin1Char('\'') + text + QLatin1String("' is not ")),
                     qPrintable(reading.problem));
    }
    void literalMessagesShowTheForm_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("why");
        QTest::newRow("HTML") << int(langHTML)
                              << " is not an HTML literal; expected #RRGGBB, such as #C86432";
        QTest::newRow("Java") << int(langJava)
                              << " is not a Java literal; expected 0xRRGGBB, such as 0xC86432";
        QTest::newRow("C") << int(langC) << " is not a C literal; expected 0xBBGGRR, such as 0x3264C8";
        QTest::newRow("VB") << int(langVB)
                            << " is not a Visual Basic literal; expected &HBBGGRR&, such as &H3264C8&";
        QTest::newRow("Pascal") << int(langPascal)
                                << " is not a Pascal literal; expected $00BBGGRR, such as $003264C8";
    }
    void literalMessagesShowTheForm()
    {
        QFETCH(int, language);
        QFETCH(QString, why);
        QCOMPARE(cli::ReadLiteral(TLanguage(language), u"tomato").problem, QLatin1String("'tomato'") + why);
    }

    // What format writes, --from reads back: each notation's own byte order.
    void literalsReadWhatFormatWrites_data()
    {
        QTest::addColumn<int>("rgb");
        QTest::newRow("mixed") << 0xC86432;
        QTest::newRow("black") << 0x000000;
        QTest::newRow("white") << 0xFFFFFF;
        QTest::newRow("one byte each") << 0x010203;
        QTest::newRow("red only") << 0xFF0000;
    }
    void literalsReadWhatFormatWrites()
    {
        QFETCH(int, rgb);
        for (const colour::Notation &n : colour::Notations) {
            const QString literal = colour::FormatColor(n.language, hex(rgb));
            QCOMPARE(asHex(cli::ReadLiteral(n.language, literal)), rgb);
            QCOMPARE(asHex(cli::ReadColor(literal, n.language)), rgb);
        }
    }

    void languages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("language"); // -1: none
        QTest::newRow("html") << "html" << int(langHTML);
        QTest::newRow("HTML") << "HTML" << int(langHTML);
        QTest::newRow("java") << "Java" << int(langJava);
        QTest::newRow("c") << "c" << int(langC);
        QTest::newRow("c++") << "C++" << int(langC);
        QTest::newRow("vb") << "vb" << int(langVB);
        QTest::newRow("pascal") << "pascal" << int(langPascal);
        QTest::newRow("delphi") << "Delphi" << int(langPascal);
        QTest::newRow("all is not one language") << "all" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("css") << "css" << -1;
    }
    void languages()
    {
        QFETCH(QString, name);
        QFETCH(int, language);
        const std::optional<TLanguage> parsed = cli::ParseLanguage(name);
        QCOMPARE(parsed ? int(*parsed) : -1, language);
        if (parsed)
            QCOMPARE(cli::ParseLanguage(cli::LanguageName(*parsed)), parsed);
    }
};

QTEST_APPLESS_MAIN(tst_ColorParser)
#include "tst_colorparser.moc"
