// The radio group: one selection or none, one notification per new selection, items laid out in columns.
#include "widgets/radiogroup.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

// Drives a radio group by index, mouse and keyboard, then compares three views of it: ItemIndex(),
// the checked state of the buttons and the number of clicked signals. Each test builds its own
// group, so no selection carries over from one to the next. Slots ending in _data fill the table
// for the slot of the same name. Selecting in code and clicking with the mouse are held to one
// rule: a new selection notifies once, while clearing, refilling or repeating a selection stays
// silent.
class tst_RadioGroup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void selection_data();
    void selection();
    void userClicks();
    void columns_data();
    void columns();
    void newItemsStartUnselected();
    void tabEntersAtTheSelectedItem_data();
    void tabEntersAtTheSelectedItem();
};

namespace {
// Reads the buttons instead of trusting ItemIndex(), so an index and buttons that disagree are
// noticed. The list follows item order and is empty for a group without items.
QList<bool> checkedStates(const widgets::TRadioGroup &group)
{
    QList<bool> states;
    for (int i = 0; i < group.Items().size(); ++i)
        states << group.button(i)->isChecked();
    return states;
}
} // namespace

void tst_RadioGroup::selection_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("notifications");
    QTest::newRow("another item") << 0 << 2 << 2 << 1;
    QTest::newRow("the same item: nothing") << 1 << 1 << 1 << 0;
    QTest::newRow("first selection") << -1 << 0 << 0 << 1;
    QTest::newRow("none: cleared silently") << 2 << -1 << -1 << 0;
    QTest::newRow("none again: nothing") << -1 << -1 << -1 << 0;
    // With three items the valid indexes are 0 to 2, so 3 is the first one too large. It has to
    // clear the earlier selection of 1, not keep it, and do so without a signal.
    QTest::newRow("past the last item is none") << 1 << 3 << -1 << 0;
    QTest::newRow("below none is none") << 0 << -7 << -1 << 0;
}

void tst_RadioGroup::selection()
{
    QFETCH(int, start);
    QFETCH(int, set);
    QFETCH(int, index);
    QFETCH(int, notifications);
    widgets::TRadioGroup group;
    group.setItems({QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")});
    group.setItemIndex(start);
    QCOMPARE(group.ItemIndex(), start);
    // Attached after the starting selection, so the signal of that first step is not counted.
    QSignalSpy clicked(&group, &widgets::TRadioGroup::clicked);
    // Neither an item nor "none", so a handler that did not run cannot be mistaken for one that
    // saw -1.
    int indexSeen = -2;
    // Reads the index from inside the signal: the group must have stored the new index before it
    // emits.
    connect(&group, &widgets::TRadioGroup::clicked, this, [&]() { indexSeen = group.ItemIndex(); });

    group.setItemIndex(set);

    QCOMPARE(group.ItemIndex(), index);
    QCOMPARE(clicked.size(), notifications);
    if (notifications)
        QCOMPARE(indexSeen, index);
    // An index of 2 turns this into false, false, true; -1 leaves the three entries false.
    QList<bool> expected{false, false, false};
    if (index >= 0)
        expected[index] = true;
    QCOMPARE(checkedStates(group), expected);
}

void tst_RadioGroup::userClicks()
{
    widgets::TRadioGroup group;
    group.setItems({QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")});
    group.resize(202, 37);
    group.setColumns(3);
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    group.setItemIndex(0);
    QSignalSpy clicked(&group, &widgets::TRadioGroup::clicked);

    QTest::mouseClick(group.button(2), Qt::LeftButton);
    QCOMPARE(group.ItemIndex(), 2);
    QCOMPARE(clicked.size(), 1);
    // The button is already checked, so the second click must leave both the index and the count
    // of 1 alone.
    QTest::mouseClick(group.button(2), Qt::LeftButton);
    QCOMPARE(group.ItemIndex(), 2);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(checkedStates(group), QList<bool>({false, false, true}));

    // After the selection was cleared, the user can select again.
    group.setItemIndex(-1);
    // The same button as before the clearing: the group must not still hold 2 as its current item.
    // As clearing was silent, this click alone brings the count from 1 to 2.
    QTest::mouseClick(group.button(2), Qt::LeftButton);
    QCOMPARE(group.ItemIndex(), 2);
    QCOMPARE(clicked.size(), 2);
}

void tst_RadioGroup::columns_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QList<QPoint>>("cells"); // column, row of each item
    QTest::newRow("three in a row") << 3 << 3 << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}};
    QTest::newRow("one column") << 3 << 1 << QList<QPoint>{{0, 0}, {0, 1}, {0, 2}};
    // Five items in two columns need three rows, 5 / 2 rounded up. Items 0 to 2 fill the first
    // column, 3 and 4 start the second.
    QTest::newRow("five in two columns, column by column")
        << 5 << 2 << QList<QPoint>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}};
}

void tst_RadioGroup::columns()
{
    QFETCH(int, items);
    QFETCH(int, columns);
    QFETCH(QList<QPoint>, cells);
    widgets::TRadioGroup group;
    // Sized before it has items or columns, so the buttons must be placed by setItems() and
    // setColumns() without a later resize.
    group.resize(300, 120);
    QStringList names;
    for (int i = 0; i < items; ++i)
        names << QStringLiteral("Item %1").arg(i);
    group.setItems(names);
    group.setColumns(columns);
    for (int i = 0; i < items; ++i) {
        const QRect place = group.button(i)->geometry();
        QVERIFY(group.contentsRect().contains(place));
        for (int j = 0; j < i; ++j) {
            const QRect earlier = group.button(j)->geometry();
            QVERIFY(!place.intersects(earlier));
            // Cells are compared in pairs, so no pixel position is fixed. Item 3 at (1, 0) against
            // item 1 at (0, 1), for example, must differ in left and top and lie further right.
            const QPoint a = cells.at(i);
            const QPoint b = cells.at(j);
            // Same column: same left; same row: same top; and later columns or rows lie further on.
            QCOMPARE(place.left() == earlier.left(), a.x() == b.x());
            QCOMPARE(place.top() == earlier.top(), a.y() == b.y());
            if (a.x() > b.x())
                QVERIFY(place.left() > earlier.left());
            if (a.y() > b.y())
                QVERIFY(place.top() > earlier.top());
        }
    }
}

void tst_RadioGroup::newItemsStartUnselected()
{
    widgets::TRadioGroup group;
    group.setItems({QStringLiteral("a"), QStringLiteral("b")});
    group.setItemIndex(1);
    QSignalSpy clicked(&group, &widgets::TRadioGroup::clicked);
    // The old index 1 would also be valid among the three new items, so -1 shows that the
    // selection is dropped and not carried over.
    group.setItems({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
    QCOMPARE(group.ItemIndex(), -1);
    QCOMPARE(checkedStates(group), QList<bool>({false, false, false}));
    QCOMPARE(clicked.size(), 0);
    QCOMPARE(group.button(2)->text(), QStringLiteral("z"));
}

void tst_RadioGroup::tabEntersAtTheSelectedItem_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<int>("focused");
    QTest::newRow("Tab, last item selected") << 2 << false << 2;
    QTest::newRow("Tab, middle item selected") << 1 << false << 1;
    QTest::newRow("Shift+Tab, first item selected") << 0 << true << 0;
    QTest::newRow("Tab, none selected: the first") << -1 << false << 0;
}

void tst_RadioGroup::tabEntersAtTheSelectedItem()
{
    QFETCH(int, selected);
    QFETCH(bool, backwards);
    QFETCH(int, focused);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    // Made in tab order, the group's items before the box after it.
    auto *before = new QLineEdit(&window);
    auto *group = new widgets::TRadioGroup(&window);
    group->setColumns(3);
    group->setItems({"Left", "Center", "Right"});
    group->setItemIndex(selected);
    auto *after = new QLineEdit(&window);
    layout->addWidget(before);
    layout->addWidget(group);
    layout->addWidget(after);
    window.show();
    window.activateWindow();
    // Keyboard focus needs an active window; without this wait focusWidget() would not be reliable
    // below.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy clicks(group, &widgets::TRadioGroup::clicked);

    // Shift+Tab has to enter the group from behind, hence the start in the box after it.
    QLineEdit *start = backwards ? after : before;
    start->setFocus();
    QTest::keyClick(start, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);

    QCOMPARE(QApplication::focusWidget(), group->button(focused));
    // Receiving focus must not select: with none selected the first button has the focus while the
    // index stays -1.
    QCOMPARE(group->ItemIndex(), selected);
    QCOMPARE(clicks.count(), 0);
}

QTEST_MAIN(tst_RadioGroup)
#include "tst_radiogroup.moc"
