// The pages' states as plain values: the HTML page's texts from its colours and its first texts.
#include "color/htmltexts.h"
#include "pages/pagestate.h"

#include <QTest>

using color::HtmlText;

class tst_PageState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsTheFirstOrTheBuiltText_data();
    void showsTheFirstOrTheBuiltText();
    void firstTextBitsAreIndependent();
    void sharedTextsKeepTheirValues();
};

void tst_PageState::showsTheFirstOrTheBuiltText_data()
{
    QTest::addColumn<int>("text");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("built");

    // The start colours: the built texts space and spell them otherwise than the first ones.
    QTest::newRow("body tag")
        << int(HtmlText::BodyTag)
        << R"(<body bgcolor="#FFFFFF"  text="#000000"   link="#0000FF"  alink="#00FF00" vlink="#FF00FF">)"
        << R"(<body bgcolor="#FFFFFF"  text="#000000"  link="#0000FF"  alink="#008000"  vlink="#FF00FF" >)";
    QTest::newRow("css body") << int(HtmlText::CssBodyRule)
                              << "Body { background-color: #FFFFFF;  color: #000000; }"
                              << "Body { background-color: #FFFFFF;    color: #000000; }";
    QTest::newRow("css link") << int(HtmlText::CssLinkRule) << "A:link { color: #0000FF }"
                              << "A:link { color: #0000FF }";
    QTest::newRow("css active") << int(HtmlText::CssActiveRule) << "A:active { color: #00FF00 }"
                                << "A:active { color: #008000 }";
    QTest::newRow("css visited") << int(HtmlText::CssVisitedRule) << "A:visited { color: #FF00FF }"
                                 << "A:visited { color: #FF00FF }";
    QTest::newRow("font tag") << int(HtmlText::FontTag) << R"(<font color="#000000"></font>)"
                              << R"(<font color="#000000" > </font>)";
    QTest::newRow("css font") << int(HtmlText::CssFontRule) << "P {color: #000000}"
                              << "P {color: #000000}";
}

void tst_PageState::showsTheFirstOrTheBuiltText()
{
    QFETCH(int, text);
    QFETCH(QString, first);
    QFETCH(QString, built);

    pages::HtmlPageState state;
    state.tags = {TColor::fromRgb(255, 255, 255), TColor::fromRgb(0, 0, 255), TColor::fromRgb(0, 0, 0),
                  TColor::fromRgb(0, 128, 0),     TColor::fromRgb(0, 0, 0),   TColor::fromRgb(255, 0, 255)};
    const auto which = HtmlText(text);
    QVERIFY(state.showsFirst(which));
    QCOMPARE(pages::ShownTextOf(state, which), first);
    state.setShowsFirst(which, false);
    QCOMPARE(pages::ShownTextOf(state, which), built);
}

void tst_PageState::firstTextBitsAreIndependent()
{
    pages::HtmlPageState state;
    state.setShowsFirst(HtmlText::CssActiveRule, false);
    state.setShowsFirst(HtmlText::FontTag, false);
    for (int i = 0; i < color::HtmlTextCount; ++i) {
        const bool expected = i != int(HtmlText::CssActiveRule) && i != int(HtmlText::FontTag);
        QCOMPARE(state.showsFirst(HtmlText(i)), expected);
    }
    pages::HtmlPageState other = state;
    QCOMPARE(other, state);
    other.setShowsFirst(HtmlText::FontTag, true);
    QVERIFY(other != state);
    QVERIFY(other.showsFirst(HtmlText::FontTag));
}

void tst_PageState::sharedTextsKeepTheirValues()
{
    pages::RgbPageState earlier;
    earlier.lines[0].text = QStringLiteral("Velloran");
    earlier.lines[1].text = QStringLiteral("Labs");
    pages::RgbPageState later = earlier;
    later.lines[0].text = QString(QStringLiteral("Vellor")) + QStringLiteral("an");
    later.lines[1].text = QStringLiteral("Lab");
    const pages::RgbPageState copy = later;
    pages::ShareTexts(later, earlier);
    QCOMPARE(later, copy);
    // The equal text now is the earlier one's copy; the changed one stays its own.
    QCOMPARE(later.lines[0].text.constData(), earlier.lines[0].text.constData());
    QVERIFY(later.lines[1].text.constData() != earlier.lines[1].text.constData());
}

QTEST_APPLESS_MAIN(tst_PageState)
#include "tst_pagestate.moc"
