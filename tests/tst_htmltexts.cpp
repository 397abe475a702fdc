#include "color/htmltexts.h"

#include <QTest>

namespace {

const color::HtmlColors startColors{.background = TColor::fromRgb(255, 255, 255),
                                    .bodyText = TColor::fromRgb(0, 0, 0),
                                    .link = TColor::fromRgb(0, 0, 255),
                                    .activeLink = TColor::fromRgb(0, 128, 0),
                                    .visitedLink = TColor::fromRgb(255, 0, 255),
                                    .fontTag = TColor::fromRgb(0, 0, 0)};

// Six different colours, so a colour in the wrong attribute shows.
const color::HtmlColors mixedColors{.background = TColor::fromRgb(0x64, 0x32, 0xC8),
                                    .bodyText = TColor::fromRgb(0x01, 0x02, 0x03),
                                    .link = TColor::fromRgb(0x0A, 0x0B, 0x0C),
                                    .activeLink = TColor::fromRgb(0xAB, 0xCD, 0xEF),
                                    .visitedLink = TColor::fromRgb(0xFE, 0xDC, 0xBA),
                                    .fontTag = TColor::fromRgb(0x2D, 0x2D, 0xC8)};

} // namespace

Q_DECLARE_METATYPE(color::HtmlTag)
Q_DECLARE_METATYPE(color::HtmlText)

class tst_HtmlTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void texts_data()
    {
        QTest::addColumn<QString>("built");
        QTest::addColumn<QString>("expected");

        QTest::newRow("body tag, start colours")
            << color::BodyTag(startColors)
            << QStringLiteral(R"(<body bgcolor="#FFFFFF"  text="#000000"  link="#0000FF"  alink="#008000"  )"
                              R"(vlink="#FF00FF" >)");
        QTest::newRow("body tag, each colour in its attribute")
            << color::BodyTag(mixedColors)
            << QStringLiteral(R"(<body bgcolor="#6432C8"  text="#010203"  link="#0A0B0C"  alink="#ABCDEF"  )"
                              R"(vlink="#FEDCBA" >)");
        QTest::newRow("css body, four blanks after the background")
            << color::CssBodyRule(startColors.background, startColors.bodyText)
            << QStringLiteral("Body { background-color: #FFFFFF;    color: #000000; }");
        QTest::newRow("css body, background before text")
            << color::CssBodyRule(mixedColors.background, mixedColors.bodyText)
            << QStringLiteral("Body { background-color: #6432C8;    color: #010203; }");
        QTest::newRow("css link") << color::CssLinkRule(mixedColors.link)
                                  << QStringLiteral("A:link { color: #0A0B0C }");
        QTest::newRow("css active, the label's green")
            << color::CssActiveRule(startColors.activeLink) << QStringLiteral("A:active { color: #008000 }");
        QTest::newRow("css visited") << color::CssVisitedRule(mixedColors.visitedLink)
                                     << QStringLiteral("A:visited { color: #FEDCBA }");
        QTest::newRow("font tag, blank before the closing bracket")
            << color::FontTag(startColors.fontTag) << QStringLiteral(R"(<font color="#000000" > </font>)");
        QTest::newRow("font tag, mixed")
            << color::FontTag(mixedColors.fontTag) << QStringLiteral(R"(<font color="#2D2DC8" > </font>)");
        QTest::newRow("css font, no blanks inside the braces")
            << color::CssFontRule(mixedColors.fontTag) << QStringLiteral("P {color: #2D2DC8}");
    }
    void texts()
    {
        QFETCH(QString, built);
        QFETCH(QString, expected);
        QCOMPARE(built, expected);
    }

    // A tag touches exactly the texts that show its colour; the body tag shows five of the six.
    void textsOfTag_data()
    {
        using color::HtmlText;
        QTest::addColumn<color::HtmlTag>("tag");
        QTest::addColumn<QList<HtmlText>>("texts");
        QTest::newRow("background") << color::HtmlTag::Background
                                    << QList<HtmlText>{HtmlText::BodyTag, HtmlText::CssBodyRule};
        QTest::newRow("link") << color::HtmlTag::Link
                              << QList<HtmlText>{HtmlText::BodyTag, HtmlText::CssLinkRule};
        QTest::newRow("body text") << color::HtmlTag::BodyText
                                   << QList<HtmlText>{HtmlText::BodyTag, HtmlText::CssBodyRule};
        QTest::newRow("active link") << color::HtmlTag::ActiveLink
                                     << QList<HtmlText>{HtmlText::BodyTag, HtmlText::CssActiveRule};
        QTest::newRow("font tag") << color::HtmlTag::FontTag
                                  << QList<HtmlText>{HtmlText::FontTag, HtmlText::CssFontRule};
        QTest::newRow("visited link")
            << color::HtmlTag::VisitedLink << QList<HtmlText>{HtmlText::BodyTag, HtmlText::CssVisitedRule};
    }
    void textsOfTag()
    {
        QFETCH(color::HtmlTag, tag);
        QFETCH(QList<color::HtmlText>, texts);
        QCOMPARE(color::TextsOfTag(tag), texts);
    }
};

QTEST_APPLESS_MAIN(tst_HtmlTexts)
#include "tst_htmltexts.moc"
