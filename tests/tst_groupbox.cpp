// Group boxes with the classic frame: the contents laid out just below the caption leave the frame whole.
#include "platform/fonts.h"
#include "widgets/groupbox.h"

#include <QApplication>
#include <QGroupBox>
#include <QStyleOptionGroupBox>
#include <QTest>

// Asks the style for the frame and caption rectangles instead of comparing pixels, so the boxes
// are never shown.
class tst_GroupBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The caption's height depends on the resolved font, so the substitutions come before any box
    // is measured.
    void initTestCase() { platform::InstallFontSubstitutions(); }
    void frameRunsThroughTheCaptionAboveTheContents_data();
    void frameRunsThroughTheCaptionAboveTheContents();
    void everyBoxSharesOneStyle();
};

void tst_GroupBox::frameRunsThroughTheCaptionAboveTheContents_data()
{
    QTest::addColumn<QString>("caption");
    // The smaller this value, the less room is left for the frame line; 12 is the tightest of the
    // three rows.
    QTest::addColumn<int>("contentsTop"); // where the pages place what the box holds
    QTest::newRow("slider group box") << " R E C T A N G L E " << 15;
    QTest::newRow("HTML page's colour box") << " B A C K G R O U N D " << 12;
    QTest::newRow("options panel") << " O P T I O N S " << 23;
}

void tst_GroupBox::frameRunsThroughTheCaptionAboveTheContents()
{
    QFETCH(QString, caption);
    QFETCH(int, contentsTop);
    QGroupBox box(caption);
    // The font is set before measuring, because the label rectangle grows with it and the frame
    // line is placed in relation to the label.
    box.setFont(platform::MakeFont(QStringLiteral("Arial Black"), 8));
    box.resize(230, 160);
    widgets::UseClassicFrame(&box);

    QStyleOptionGroupBox option;
    // initFrom() fills in only what any widget has, such as font, palette and rectangle. The
    // title, line width and parts of a group box are added by hand below; without the text the
    // label would have no proper size.
    option.initFrom(&box);
    option.text = box.title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect frame =
        box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, &box);
    const QRect label =
        box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    // The top line passes through the caption, and lies above anything placed in the box.
    QVERIFY2(frame.top() > label.top() && frame.top() < label.bottom(),
             qPrintable(QStringLiteral("frame %1, caption %2..%3")
                            .arg(frame.top())
                            .arg(label.top())
                            .arg(label.bottom())));
    // One row is kept free below the line: with contents at 12, the frame's top may be 10 at most,
    // since 10 + 1 < 12 holds and 11 + 1 < 12 does not.
    QVERIFY2(frame.top() + 1 < contentsTop, qPrintable(QString::number(frame.top())));
}

// Two boxes must end up with the same style object, so that a page with many boxes does not create
// one for each.
void tst_GroupBox::everyBoxSharesOneStyle()
{
    QGroupBox first;
    QGroupBox second;
    widgets::UseClassicFrame(&first);
    widgets::UseClassicFrame(&second);
    // Without this check the comparison below would also pass if neither box had been given a
    // style at all.
    QVERIFY(first.style() != QApplication::style());
    QCOMPARE(first.style(), second.style());
}

QTEST_MAIN(tst_GroupBox)
#include "tst_groupbox.moc"
