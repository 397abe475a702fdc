#include "colour/htmltexts.h"

#include <QTest>

namespace {

const colour::HtmlColours startColours{.background = TColor::fromRgb(255, 255, 255),
                                       .bodyText = TColor::fromRgb(0, 0, 0),
                                       .link = TColor::fromRgb(0, 0, 255),
                                       .activeLink = TColor::fromRgb(0, 128, 0),
                                       .visitedLink = TColor::fromRgb(255, 0, 255),
                                       .fontTag = TColor::fromRgb(0, 0, 0)};

// Six different colours, so a colour in the wrong attribute shows.
const colour::HtmlColours mixedColours{.background = TColor::fromRgb(0x64, 0x32, 0xC8),
                                       .bodyText = TColor::fromRgb(0x01, 0x02, 0x03),
                                       .link = TColor::fromRgb(0x0A, 0x0B, 0x0C),
                                       .activeLink = TColor::fromRgb(0xAB, 0xCD, 0xEF),
                                       .visitedLink = TColor::fromRgb(0xFE, 0xDC, 0xBA),
                                       .fontTag = TColor::fromRgb(0x2D, 0x2D, 0xC8)};

} // namespace

Q_DECLARE_METATYPE(colour::HtmlTag)

class tst_HtmlTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void texts_data()
    {
        QTest::addColumn<QString>("built");
        QTest::addColumn<QString>("expected");

        QTest::newRow("body tag, start colours")
            << colour::BodyTag(startColours)
            << QStringLiteral(R"(<body bgcolor="#FFFFFF"  text="#000000"  link="#0000FF"  alink="#008000"  )"
                              R"(vlink="#FF00FF" >)");
        QTest::newRow("body tag, each colour in its attribute")
            << colour::BodyTag(mixedColours)
            << QStringLiteral(R"(<body bgcolor="#6432C8"  text="#010203"  link="#0A0B0C"  alink="#ABCDEF"  )"
                              R"(vlink="#FEDCBA" >)");
        QTest::newRow("css body, four blanks after the background")
            << colour::CssBodyRule(startColours.background, startColours.bodyText)
            << QStringLiteral("Body { background-color: #FFFFFF;    color: #000000; }");
        QTest::newRow("css body, background before text")
            << colour::CssBodyRule(mixedColours.background, mixedColours.bodyText)
            << QStringLiteral("Body { background-color: #6432C8;    color: #010203; }");
        QTest::newRow("css link") << colour::CssLinkRule(mixedColours.link)
                                  << QStringLiteral("A:link { color: #0A0B0C }");
        QTest::newRow("css active, the label's green") << colour::CssActiveRule(startColours.activeLink)
                                                       << QStringLiteral("A:active { color: #008000 }");
        QTest::newRow("css visited") << colour::CssVisitedRule(mixedColours.visitedLink)
                                     << QStringLiteral("A:visited { color: #FEDCBA }");
        QTest::newRow("font tag, blank before the closing bracket")
            << colour::FontTag(startColours.fontTag) << QStringLiteral(R"(<font color="#000000" > </font>)");
        QTest::newRow("font tag, mixed")
            << colour::FontTag(mixedColours.fontTag) << QStringLiteral(R"(<font color="#2D2DC8" > </font>)");
        QTest::newRow("css font, no blanks inside the braces")
            << colour::CssFontRule(mixedColours.fontTag) << QStringLiteral("P {color: #2D2DC8}");
    }
    void texts()
    {
        QFETCH(QString, built);
        QFETCH(QString, expected);
        QCOMPARE(built, expected);
    }

    // A tag touches exactly the texts that change when its colour alone changes.
    void textsOfTag_data()
    {
        QTest::addColumn<colour::HtmlTag>("tag");
        QTest::newRow("background") << colour::HtmlTag::Background;
        QTest::newRow("link") << colour::HtmlTag::Link;
        QTest::newRow("body text") << colour::HtmlTag::BodyText;
        QTest::newRow("active link") << colour::HtmlTag::ActiveLink;
        QTest::newRow("font tag") << colour::HtmlTag::FontTag;
        QTest::newRow("visited link") << colour::HtmlTag::VisitedLink;
    }
    void textsOfTag()
    {
        QFETCH(colour::HtmlTag, tag);
        colour::HtmlColours changed = startColours;
        const TColor other = TColor::fromRgb(0x12, 0x34, 0x56);
        switch (tag) {
        case colour::HtmlTag::Background:
            changed.background = other;
            break;
        case colour::HtmlTag::Link:
            changed.link = other;
            break;
        case colour::HtmlTag::BodyText:
            changed.bodyText = other;
            break;
        case colour::HtmlTag::ActiveLink:
            changed.activeLink = other;
            break;
        case colour::HtmlTag::FontTag:
            changed.fontTag = other;
            break;
        case colour::HtmlTag::VisitedLink:
            changed.visitedLink = other;
            break;
        }
        const auto texts = [](const colour::HtmlColours &c) {
            return QList<QPair<colour::HtmlText, QString>>{
                {colour::HtmlText::BodyTag, colour::BodyTag(c)},
                {colour::HtmlText::CssBodyRule, colour::CssBodyRule(c.background, c.bodyText)},
                {colour::HtmlText::CssLinkRule, colour::CssLinkRule(c.link)},
                {colour::HtmlText::CssActiveRule, colour::CssActiveRule(c.activeLink)},
                {colour::HtmlText::CssVisitedRule, colour::CssVisitedRule(c.visitedLink)},
                {colour::HtmlText::FontTexts, colour::FontTag(c.fontTag) + colour::CssFontRule(c.fontTag)}};
        };
        const auto before = texts(startColours);
        const auto after = texts(changed);
        QList<colour::HtmlText> touched;
        for (qsizetype i = 0; i < before.size(); ++i) {
            if (before.at(i).second != after.at(i).second)
                touched << before.at(i).first;
        }
        QCOMPARE(colour::TextsOfTag(tag), touched);
    }
};

QTEST_APPLESS_MAIN(tst_HtmlTexts)
#include "tst_htmltexts.moc"
