// Where a preview line stands, and what a one-line box keeps of a text with line breaks.
#include "pages/lineplace.h"

#include <QTest>

// Checks two helpers that need no window, one by returned value and one by what it does to its
// arguments. Each pair of slots works as a table and a body: Qt Test runs the body once per row of
// the function with the same name plus _data. LineLeft answers with an optional left edge, while
// KeepFirstLine rewrites both the text and the cursor position it is given and returns whether it
// changed anything.
class tst_LinePlace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placesByAlignment_data();
    void placesByAlignment();
    void keepsTheFirstLine_data();
    void keepsTheFirstLine();
};

void tst_LinePlace::placesByAlignment_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("rectangle");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("left");
    QTest::addColumn<bool>("moved");

    // Left and right keep a margin of 10: the right-aligned line starts at 228 - 60 - 10 = 158.
    // Centring has no margin, so 114 - 30 = 84.
    QTest::newRow("left") << 0 << 228 << 60 << 10 << true;
    QTest::newRow("center") << 1 << 228 << 60 << 84 << true;
    QTest::newRow("right") << 2 << 228 << 60 << 158 << true;
    // Halving each width on its own is not halving the difference: (228 - 101) / 2 would be 63.
    QTest::newRow("center, odd line") << 1 << 228 << 101 << 64 << true;
    QTest::newRow("center, odd rectangle") << 1 << 229 << 100 << 64 << true;
    // A line wider than its rectangle is not clamped: 228 - 300 - 10 = -82, so its start lies
    // outside on the left.
    QTest::newRow("right, too wide") << 2 << 228 << 300 << -82 << true;
    QTest::newRow("center, too wide") << 1 << 228 << 301 << -36 << true;
    QTest::newRow("left, too wide") << 0 << 228 << 300 << 10 << true;
    // An index outside 0 to 2 gives no position at all, which differs from a position of 0; the
    // left column is then not compared.
    QTest::newRow("no item selected") << -1 << 228 << 60 << 0 << false;
    QTest::newRow("past the items") << 3 << 228 << 60 << 0 << false;
}

void tst_LinePlace::placesByAlignment()
{
    QFETCH(int, alignment);
    QFETCH(int, rectangle);
    QFETCH(int, line);
    QFETCH(int, left);
    QFETCH(bool, moved);

    const std::optional<int> placed = pages::LineLeft(alignment, rectangle, line);
    QCOMPARE(placed.has_value(), moved);
    if (moved)
        QCOMPARE(*placed, left);
}

void tst_LinePlace::keepsTheFirstLine_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("keptPos");
    QTest::addColumn<bool>("changed");

    QTest::newRow("one line") << "Velloran" << 3 << "Velloran" << 3 << false;
    QTest::newRow("empty") << "" << 0 << "" << 0 << false;
    // "Vel" + pasted "lo\nwor" + "ran": the cursor stood after the paste, before "ran".
    QTest::newRow("paste in the middle") << "Vello\nworran" << 9 << "Velloran" << 5 << true;
    QTest::newRow("paste at the end") << "Labs a\nb" << 8 << "Labs a" << 6 << true;
    QTest::newRow("carriage return") << "ab\rcd" << 5 << "ab" << 2 << true;
    // The text before the first break, "x", is joined to what follows the cursor, "z"; the pasted
    // "y" is lost and the cursor lands at the join, 1.
    QTest::newRow("CR LF, then the old rest") << "x\r\nyz" << 4 << "xz" << 1 << true;
    QTest::newRow("several lines pasted") << "a\nb\nc|rest" << 5 << "a|rest" << 1 << true;
    // A rest that itself holds a break keeps only its own first line.
    QTest::newRow("rest with a break") << "a\nbtail\nmore" << 3 << "atail" << 1 << true;
    // With the cursor before the break nothing is joined on. Taking the rest from position 1 would
    // repeat the "b" and give "abb".
    QTest::newRow("cursor before the break") << "ab\ncd" << 1 << "ab" << 2 << true;
}

void tst_LinePlace::keepsTheFirstLine()
{
    QFETCH(QString, input);
    QFETCH(int, pos);
    QFETCH(QString, kept);
    QFETCH(int, keptPos);
    QFETCH(bool, changed);

    // This call must come first, as the next two checks read the variables it has changed.
    QCOMPARE(pages::KeepFirstLine(input, pos), changed);
    QCOMPARE(input, kept);
    QCOMPARE(pos, keptPos);
}

QTEST_APPLESS_MAIN(tst_LinePlace)
#include "tst_lineplace.moc"
