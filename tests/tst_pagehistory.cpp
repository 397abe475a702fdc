// Undo and redo on the RGB page and the HTML page, driven as a user drives them.
#include "support/rgbpagefixture.h"
#include "support/seeds.h"
#include "support/widgetsnapshot.h"

#include "color/safepalette.h"
#include "controls/rgbslider.h"
#include "controls/vlslider.h"
#include "pages/htmlpage.h"
#include "pages/pagehistory.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <functional>

namespace {

// What the user sees of the page; focus, cursors and the boxes' own undo are where the user left them.
QStringList visibleState(const QWidget *page)
{
    static const QStringList ignored = {
        "focus=", "undoAvailable=", "redoAvailable=", "modified=", "cursorPosition=", "selectedText=",
        "hasSelectedText=", "inputMethodHints=", "isActiveWindow=",
        // Radio buttons leave the Tab chain as the focus passes them.
        "focusPolicy="};
    QStringList kept;
    for (const QString &line : widgetSnapshot(page)) {
        if (line.contains(QLatin1String("_entry")) || line.startsWith(QLatin1String("tab order")))
            continue;
        const QString property = line.section(QLatin1Char(' '), 1);
        if (std::any_of(ignored.begin(), ignored.end(),
                        [&](const QString &name) { return property.startsWith(name); }))
            continue;
        // A channel's entry boxes are built on its readouts' first click and counted among its children.
        static const QRegularExpression entries(QStringLiteral("(_slider#\\d+ spoken=.*) children=\\d+$"));
        kept << QString(line).replace(entries, QStringLiteral("\\1"));
    }
    return kept;
}

QAction *item(QMenu *menu, const char *name)
{
    for (QAction *action : menu->actions()) {
        if (action->objectName() == QLatin1String(name))
            return action;
    }
    return nullptr;
}

void pressUndo(QWidget *at)
{
    QTest::keyClick(at, Qt::Key_Z, Qt::ControlModifier);
}

void pressRedo(QWidget *at, bool useY)
{
    if (useY)
        QTest::keyClick(at, Qt::Key_Y, Qt::ControlModifier);
    else
        QTest::keyClick(at, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
}

void wheel(QWidget *bar, int delta, quint64 time)
{
    const QPointF at(bar->width() / 2.0, bar->height() / 2.0);
    QWheelEvent event(at, bar->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    event.setTimestamp(time);
    QApplication::sendEvent(bar, &event);
}

void drag(QSlider *bar, const QList<int> &steps)
{
    const int span = bar->maximum() - bar->minimum();
    QPoint at(8 + (bar->width() - 16) * (bar->value() - bar->minimum()) / std::max(1, span),
              bar->height() / 2);
    QTest::mousePress(bar, Qt::LeftButton, {}, at);
    for (int step : steps) {
        at.setX(std::clamp(at.x() + step, -20, bar->width() + 20));
        QTest::mouseMove(bar, at);
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
}

QSlider *trackBar(TRGBSlider *group, int channel)
{
    TvlSlider *sliders[] = {group->RedSlider(), group->GreenSlider(), group->BlueSlider()};
    return sliders[channel]->findChild<QSlider *>(QStringLiteral("trackbar"));
}

void clickButton(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// As a screen reader or voice control drives the page: through the accessibility interface alone.
void accessiblePress(QWidget *control)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    QVERIFY(accessible && accessible->actionInterface());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

void accessibleValue(QWidget *control, int value)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    QVERIFY(accessible && accessible->valueInterface());
    accessible->valueInterface()->setCurrentValue(value);
}

void accessibleInsert(QWidget *box, const QString &text)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
    QVERIFY(accessible && accessible->editableTextInterface());
    accessible->editableTextInterface()->insertText(0, text);
}

// A user's drop: the enter, a move, and the drop.
void dropText(QWidget *group, const QString &text)
{
    QMimeData data;
    data.setText(text);
    const QPoint at(group->width() / 2, group->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(group, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(group, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(group, &drop);
    QVERIFY(drop.isAccepted());
}

// Between two actions of a user's the program returns to its event loop.
void eventsDone()
{
    QCoreApplication::processEvents();
}

void pasteText(QWidget *slider, const QString &text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(slider, Qt::Key_V, Qt::ControlModifier);
}

struct HtmlPageFixture
{
    HtmlPageFixture()
    {
        color::InitSafePalette(SafePalette);
        page.InitStyleBody();
        page.InitTagState();
    }
    template<typename T> T *find(const char *name) { return page.findChild<T *>(QLatin1String(name)); }

    color::TSafePalette SafePalette;
    THtmlPage page{SafePalette};
    TRGBSlider *html_group = find<TRGBSlider>("html_group");
    widgets::TRadioGroup *rg_html = find<widgets::TRadioGroup>("rg_html");
    QToolButton *html_browsafe = find<QToolButton>("html_browsafe");
    QToolButton *html_randomize = find<QToolButton>("html_randomize");
    widgets::TPanel *pnl_bkgrnd = find<widgets::TPanel>("pnl_bkgrnd");
    QLineEdit *re_body1 = find<QLineEdit>("re_body1");
    QPlainTextEdit *re_stylebody = find<QPlainTextEdit>("re_stylebody");
};

template<typename Fixture> void showActive(Fixture &ui)
{
    ui.page.show();
    ui.page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&ui.page));
}

// The random user: each action returns whether it is work (a step when it changes what is shown) or a view.
class Walker
{
public:
    explicit Walker(quint32 seed) : m_random(seed) {}
    int pick(int n) { return int(m_random.bounded(n)); }

    // A slider moved by one input kind, or a value typed into a readout's box.
    void moveSlider(TRGBSlider *group)
    {
        QSlider *bar = trackBar(group, pick(3));
        switch (pick(5)) {
        case 0:
            drag(bar, {pick(61) - 30, pick(61) - 30, pick(61) - 30});
            break;
        case 1:
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              QPoint(pick(2) ? 2 : bar->width() - 3, bar->height() / 2));
            break;
        case 2: {
            static const Qt::Key keys[] = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_PageUp,
                                           Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};
            QTest::keyClick(bar, keys[pick(6)]);
            break;
        }
        case 3: {
            // A burst, far in time from the last one.
            m_time += 10000;
            const int turns = 1 + pick(4);
            const int delta = pick(2) ? 120 : -120;
            for (int i = 0; i < turns; ++i)
                wheel(bar, delta, m_time + quint64(i) * 40);
            break;
        }
        default: {
            const bool hex = pick(2);
            auto *readout = bar->parentWidget()->findChild<QLabel *>(hex ? QStringLiteral("hex_readout")
                                                                         : QStringLiteral("dec_readout"));
            QTest::mouseClick(readout, Qt::LeftButton);
            QWidget *entry = QApplication::focusWidget();
            const int value = pick(256);
            QTest::keyClicks(entry,
                             hex ? QString::number(value, 16).toUpper().rightJustified(2, QLatin1Char('0'))
                                 : QString::number(value));
            QTest::keyClick(entry, Qt::Key_Return);
            break;
        }
        }
    }

    // A change with no gesture of a control around it: through the accessibility interface, or a colour
    // pasted or dropped.
    void changeWithoutGesture(TRGBSlider *group, const QList<QAbstractButton *> &buttons, QLineEdit *edit)
    {
        switch (pick(edit ? 5 : 4)) {
        case 0: {
            QAbstractButton *button = buttons.at(pick(int(buttons.size())));
            accessiblePress(button);
            QTRY_VERIFY(!button->isDown());
            break;
        }
        case 1:
            accessibleValue(trackBar(group, pick(3)), pick(256));
            break;
        case 2:
            pasteText(trackBar(group, pick(3)),
                      QStringLiteral("#%1").arg(pick(0x1000000), 6, 16, QLatin1Char('0')));
            break;
        case 3:
            dropText(group, QStringLiteral("rgb(%1 %2 %3)").arg(pick(256)).arg(pick(256)).arg(pick(256)));
            break;
        default:
            accessibleInsert(edit, QString(QChar(u'a' + pick(26))));
            break;
        }
    }

    QRandomGenerator m_random;
    quint64 m_time = 0;
};

// What a row of a table does to its page, one small function a kind of change.
using RgbChange = void (*)(RgbPageFixture &);
// The page, the group a row changes and, on the RGB page, its fixture.
struct PageChange
{
    QWidget *page;
    TRGBSlider *group;
    RgbPageFixture *rgb;
};
using NoGestureChange = void (*)(const PageChange &);
using HtmlChange = void (*)(HtmlPageFixture &, QSlider *red);

void toTheOtherEnd(TRGBSlider *group)
{
    QSlider *bar = trackBar(group, 2);
    QTest::keyClick(bar, bar->value() < 128 ? Qt::Key_End : Qt::Key_Home);
}

void openOptions(RgbPageFixture &ui)
{
    QTest::mouseClick(ui.rgb_options1, Qt::LeftButton);
}

void pressNamed(const PageChange &change, const char *name)
{
    auto *button = change.page->findChild<QAbstractButton *>(QLatin1String(name));
    accessiblePress(button);
    // The press shows itself before the click comes.
    QTRY_VERIFY(!button->isDown());
}

} // namespace

Q_DECLARE_METATYPE(RgbChange)
Q_DECLARE_METATYPE(NoGestureChange)
Q_DECLARE_METATYPE(HtmlChange)

class tst_PageHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rgbWalkUndoesAndRedoesEveryStep_data()
    {
        addSeedRows("HUEMILL_UNDO_SEED", {1, 20261224, 3735928559u});
    }
    void rgbWalkUndoesAndRedoesEveryStep();
    void htmlWalkUndoesAndRedoesEveryStep_data()
    {
        addSeedRows("HUEMILL_UNDO_SEED", {1, 20261224, 3735928559u});
    }
    void htmlWalkUndoesAndRedoesEveryStep();
    void oneDragIsOneStep();
    void aWheelBurstIsOneStep();
    void ctrlZInATextBoxUndoesTheTyping();
    void popupItemsNameTheirStep_data();
    void popupItemsNameTheirStep();
    void aNewStepDropsTheRedo();
    void undoRestoresTheColorsWhateverGroupedShows();
    void undoRepaintsTheGroupsAsTheyLookedBefore();
    void htmlUndoSelectsTheTagItRestores();
    void htmlPreviewRightClickOffersUndo();
    void historyKeepsTheLatestThousandSteps();
    void aChangeWithNoGestureIsAStep_data();
    void aChangeWithNoGestureIsAStep();
    void aRunOfTypingIsOneStep_data();
    void aRunOfTypingIsOneStep();
    void aKeyHeldEndsWhenItsControlLosesTheFocus_data();
    void aKeyHeldEndsWhenItsControlLosesTheFocus();
    void redoReplaysTheUndoneStepsInTurn_data();
    void redoReplaysTheUndoneStepsInTurn();
    void htmlUndoneToTheStartShowsTheStartTexts_data();
    void htmlUndoneToTheStartShowsTheStartTexts();
};

namespace {

// What each step of a walk changed on the page. The view settings (notation, Grouped, the chosen tag) are
// no steps of their own and undo leaves them alone, so each step keeps the ones it was taken under and the
// replay sets them back before it compares.
class StepLog
{
public:
    using Views = std::function<QList<int>()>;
    using SetViews = std::function<void(const QList<int> &)>;

    StepLog(const QWidget *page, Views views, SetViews setViews)
        : m_page(page), m_views(std::move(views)), m_setViews(std::move(setViews)),
          m_last(visibleState(page)), m_lastViews(m_views())
    {}

    // After each action of the walk; an action that only changes a view is never a step.
    void record(bool viewOnly)
    {
        eventsDone();
        const QStringList now = visibleState(m_page);
        if (!viewOnly && now != m_last)
            m_steps.append({m_last, now, m_lastViews, m_views()});
        m_last = now;
        m_lastViews = m_views();
    }

    qsizetype size() const { return m_steps.size(); }

    // Undoes every step from the keyboard at keys, newest first, comparing the page with what it was.
    void undoAll(QWidget *keys) const
    {
        for (qsizetype i = m_steps.size() - 1; i >= 0; --i) {
            pressUndo(keys);
            compare(i, m_steps.at(i).viewsBefore, m_steps.at(i).before, "undo");
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Redoes them all again, oldest first, by both of redo's keys in turn.
    void redoAll(QWidget *keys) const
    {
        for (qsizetype i = 0; i < m_steps.size(); ++i) {
            pressRedo(keys, i % 2);
            compare(i, m_steps.at(i).viewsAfter, m_steps.at(i).after, "redo");
            if (QTest::currentTestFailed())
                return;
        }
    }

private:
    struct Step
    {
        QStringList before;
        QStringList after;
        QList<int> viewsBefore;
        QList<int> viewsAfter;
    };

    void compare(qsizetype i, const QList<int> &views, const QStringList &expected, const char *what) const
    {
        m_setViews(views);
        const QStringList now = visibleState(m_page);
        QVERIFY2(now == expected, qPrintable(QStringLiteral("%1 of step %2: %3")
                                                 .arg(QLatin1String(what))
                                                 .arg(i)
                                                 .arg(firstDifference(now, expected))));
    }

    const QWidget *m_page;
    Views m_views;
    SetViews m_setViews;
    QList<Step> m_steps;
    QStringList m_last;
    QList<int> m_lastViews;
};

} // namespace

void tst_PageHistory::rgbWalkUndoesAndRedoesEveryStep()
{
    QFETCH(quint32, seed);
    RgbPageFixture ui;
    showActive(ui);
    // The panel open, so that its controls are in reach and in view.
    QTest::mouseClick(ui.rgb_options1, Qt::LeftButton);
    Walker walk(seed);
    TRGBSlider *groups[] = {ui.rect_group, ui.elli_group, ui.text_group};
    const auto views = [&]() {
        return QList<int>{ui.HexType_dropdown->currentIndex(), ui.rect_group->Grouped(),
                          ui.elli_group->Grouped(), ui.text_group->Grouped()};
    };
    const auto setViews = [&](const QList<int> &shown) {
        ui.HexType_dropdown->setCurrentIndex(shown.at(0));
        for (int i = 0; i < 3; ++i)
            groups[i]->setGrouped(TCheckBoxState(shown.at(i + 1)));
    };

    const QStringList start = visibleState(&ui.page);
    StepLog steps(&ui.page, views, setViews);
    for (int n = 0; n < 60; ++n) {
        bool view = false;
        switch (walk.pick(12)) {
        case 0:
        case 1:
        case 2:
            // Two of the three slider groups lie under the open panel: the text group is in reach.
            walk.moveSlider(ui.text_group);
            break;
        case 3:
            clickButton(ui.rgb_browsafe1);
            break;
        case 4:
            clickButton(ui.rgb_randomize1);
            break;
        case 5:
            view = true;
            clickButton(ui.text_group->findChild<QCheckBox *>(QStringLiteral("grouped_box")));
            break;
        case 6:
            view = true;
            QTest::keyClick(ui.HexType_dropdown, walk.pick(2) ? Qt::Key_Down : Qt::Key_Up);
            break;
        case 7: {
            QLineEdit *edit = walk.pick(2) ? ui.uptxt_edit : ui.lwrtxt_edit;
            edit->setFocus();
            if (walk.pick(3) == 0)
                QTest::keyClick(edit, Qt::Key_Backspace);
            else
                QTest::keyClicks(edit, QString(QChar(u'a' + walk.pick(26))) + QChar(u'a' + walk.pick(26)));
            break;
        }
        case 8: {
            QComboBox *list = walk.pick(2) ? (walk.pick(2) ? ui.uptxt_font : ui.lwrtxt_font)
                                           : (walk.pick(2) ? ui.uptxt_size : ui.lwrtxt_size);
            list->setFocus();
            QTest::keyClick(list, walk.pick(2) ? Qt::Key_Down : Qt::Key_Up);
            break;
        }
        case 9: {
            widgets::TRadioGroup *group = walk.pick(2) ? ui.uptxt_align : ui.lwrtxt_align;
            clickButton(group->button(walk.pick(3)));
            break;
        }
        default:
            walk.changeWithoutGesture(ui.text_group, {ui.rgb_browsafe1, ui.rgb_randomize1},
                                      walk.pick(2) ? ui.uptxt_edit : ui.lwrtxt_edit);
            break;
        }
        if (QTest::currentTestFailed())
            return;
        // A click on the bare page, and the focus leaves a box as by Tab, which ends a run of typing.
        QTest::mouseClick(&ui.page, Qt::LeftButton, {}, QPoint(3, 100));
        ui.rgb_options1->setFocus(Qt::TabFocusReason);
        steps.record(view);
    }
    QVERIFY(steps.size() > 10);

    ui.rgb_browsafe1->setFocus();
    steps.undoAll(ui.rgb_browsafe1);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(visibleState(&ui.page).size(), start.size());
    steps.redoAll(ui.rgb_browsafe1);
}

void tst_PageHistory::htmlWalkUndoesAndRedoesEveryStep()
{
    QFETCH(quint32, seed);
    HtmlPageFixture ui;
    showActive(ui);
    Walker walk(seed);
    const auto views = [&]() { return QList<int>{ui.html_group->Grouped()}; };
    const auto setViews = [&](const QList<int> &shown) {
        ui.html_group->setGrouped(TCheckBoxState(shown.at(0)));
    };
    const char *previews[] = {"pnl_bkgrnd", "lbl_link",    "lbl_bodytext",
                              "lbl_alink",  "lbl_fonttag", "lbl_vlink"};

    StepLog steps(&ui.page, views, setViews);
    for (int n = 0; n < 60; ++n) {
        bool view = false;
        switch (walk.pick(8)) {
        case 0:
        case 1:
            walk.moveSlider(ui.html_group);
            break;
        case 7:
            walk.changeWithoutGesture(ui.html_group, {ui.html_browsafe, ui.html_randomize}, nullptr);
            if (QTest::currentTestFailed())
                return;
            break;
        case 2:
            clickButton(ui.html_browsafe);
            break;
        case 3:
            clickButton(ui.html_randomize);
            break;
        case 4:
            view = true;
            clickButton(ui.html_group->findChild<QCheckBox *>(QStringLiteral("grouped_box")));
            break;
        case 5: {
            view = true;
            auto *preview = ui.find<QWidget>(previews[walk.pick(6)]);
            // The background by a spot free of labels.
            const QPoint at = preview == ui.pnl_bkgrnd ? QPoint(235, 52) : preview->rect().center();
            QTest::mouseClick(preview, Qt::LeftButton, {}, at);
            break;
        }
        default:
            view = true;
            clickButton(ui.rg_html->button(walk.pick(6)));
            break;
        }
        QTest::mouseClick(&ui.page, Qt::LeftButton, {}, QPoint(262, 200));
        steps.record(view);
    }
    QVERIFY(steps.size() > 10);

    steps.undoAll(ui.html_browsafe);
    if (QTest::currentTestFailed())
        return;
    steps.redoAll(ui.html_browsafe);
}

void tst_PageHistory::oneDragIsOneStep()
{
    RgbPageFixture ui;
    showActive(ui);
    const QStringList before = visibleState(&ui.page);
    QSlider *red = trackBar(ui.rect_group, 0);
    drag(red, {25, 25, -10, 30});
    const QStringList after = visibleState(&ui.page);
    QVERIFY(after != before);
    pressUndo(red);
    QCOMPARE(visibleState(&ui.page), before);
    // Nothing before the drag: the one undo took all of it.
    pressUndo(red);
    QCOMPARE(visibleState(&ui.page), before);
    pressRedo(red, true);
    QCOMPARE(visibleState(&ui.page), after);
}

void tst_PageHistory::aWheelBurstIsOneStep()
{
    RgbPageFixture ui;
    showActive(ui);
    QSlider *green = trackBar(ui.elli_group, 1);
    const int start = green->value();
    for (quint64 t : {1000, 1080, 1200, 1350})
        wheel(green, 120, t);
    const int burst = green->value();
    QVERIFY(burst != start);
    // Two seconds later: a burst of its own.
    wheel(green, 120, 3500);
    const int later = green->value();
    pressUndo(green);
    QCOMPARE(green->value(), burst);
    pressUndo(green);
    QCOMPARE(green->value(), start);
    pressRedo(green, false);
    pressRedo(green, false);
    QCOMPARE(green->value(), later);
}

void tst_PageHistory::ctrlZInATextBoxUndoesTheTyping()
{
    RgbPageFixture ui;
    showActive(ui);
    QTest::mouseClick(ui.rgb_options1, Qt::LeftButton);
    const TColor start = ui.text_group->RGB();
    clickButton(ui.rgb_randomize1);
    eventsDone();
    const TColor mixed = ui.text_group->RGB();
    QVERIFY(mixed != start);
    ui.uptxt_edit->setFocus();
    QTest::keyClicks(ui.uptxt_edit, QStringLiteral("ia"));
    QCOMPARE(ui.text1->text(), QStringLiteral("Vellorania"));

    pressUndo(ui.uptxt_edit);
    QCOMPARE(ui.uptxt_edit->text(), QStringLiteral("Velloran"));
    QCOMPARE(ui.text1->text(), QStringLiteral("Velloran"));
    QCOMPARE(ui.text_group->RGB(), mixed);
    // The box has nothing left to undo: the page's own step comes next, and the typing left none.
    pressUndo(ui.uptxt_edit);
    QCOMPARE(ui.text_group->RGB(), start);
    QCOMPARE(ui.text1->text(), QStringLiteral("Velloran"));
}

void tst_PageHistory::popupItemsNameTheirStep_data()
{
    QTest::addColumn<RgbChange>("prepare");
    QTest::addColumn<RgbChange>("change");
    QTest::addColumn<QString>("undo");
    // From colours that are not safe, so that the snap changes something: set before the page's history
    // starts, as a start state.
    QTest::newRow("browser safe") << RgbChange([](RgbPageFixture &ui) {
        ui.rect_group->setRGB(TColor::fromRgb(1, 2, 3));
    }) << RgbChange([](RgbPageFixture &ui) { clickButton(ui.rgb_browsafe1); })
                                  << "Undo Browser Safe";
    QTest::newRow("randomize") << RgbChange(nullptr)
                               << RgbChange([](RgbPageFixture &ui) { clickButton(ui.rgb_randomize1); })
                               << "Undo Randomize";
    QTest::newRow("rectangle") << RgbChange(nullptr)
                               << RgbChange([](RgbPageFixture &ui) { toTheOtherEnd(ui.rect_group); })
                               << "Undo Rectangle Color";
    QTest::newRow("ellipse") << RgbChange(nullptr)
                             << RgbChange([](RgbPageFixture &ui) { toTheOtherEnd(ui.elli_group); })
                             << "Undo Ellipse Color";
    QTest::newRow("text") << RgbChange(nullptr)
                          << RgbChange([](RgbPageFixture &ui) { toTheOtherEnd(ui.text_group); })
                          << "Undo Text Color";
    QTest::newRow("upper line") << RgbChange(nullptr) << RgbChange([](RgbPageFixture &ui) {
        openOptions(ui);
        QTest::keyClicks(ui.uptxt_edit, QStringLiteral("xy"));
    }) << "Undo Upper Text";
    QTest::newRow("lower alignment") << RgbChange(nullptr) << RgbChange([](RgbPageFixture &ui) {
        openOptions(ui);
        clickButton(ui.lwrtxt_align->button(0));
    }) << "Undo Lower Text Alignment";
    QTest::newRow("paste") << RgbChange(nullptr) << RgbChange([](RgbPageFixture &ui) {
        pasteText(trackBar(ui.elli_group, 0), QStringLiteral("#010203"));
    }) << "Undo Paste Color";
    QTest::newRow("drop") << RgbChange(nullptr) << RgbChange([](RgbPageFixture &ui) {
        dropText(ui.text_group, QStringLiteral("#010203"));
    }) << "Undo Drop Color";
}

void tst_PageHistory::popupItemsNameTheirStep()
{
    QFETCH(RgbChange, prepare);
    QFETCH(RgbChange, change);
    QFETCH(QString, undo);
    RgbPageFixture ui;
    if (prepare)
        prepare(ui);
    showActive(ui);
    const auto open = [&]() {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                ui.rectangle->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(ui.rectangle, &event);
        QTRY_VERIFY(ui.pm_panel->isVisible());
    };
    const auto close = [&]() {
        ui.pm_panel->hide();
        QTRY_VERIFY(!ui.pm_panel->isVisible());
    };
    open();
    QList<QAction *> actions = ui.pm_panel->actions();
    QCOMPARE(actions.size(), 8);
    QVERIFY(actions.at(3)->isSeparator());
    QAction *undoItem = item(ui.pm_panel, "Undo");
    QAction *redoItem = item(ui.pm_panel, "Redo");
    QCOMPARE(actions.at(4), undoItem);
    QCOMPARE(actions.at(5), redoItem);
    // The Contrast window's item comes after the undo items.
    QVERIFY(actions.at(6)->isSeparator());
    QCOMPARE(actions.at(7)->objectName(), QStringLiteral("ShowContrast"));
    QCOMPARE(undoItem->text(), QStringLiteral("Undo"));
    QCOMPARE(redoItem->text(), QStringLiteral("Redo"));
    QVERIFY(!undoItem->isEnabled());
    QVERIFY(!redoItem->isEnabled());
    QCOMPARE(undoItem->shortcut(), QKeySequence(QKeySequence::Undo));
    QVERIFY(!redoItem->shortcut().isEmpty());
    close();

    change(ui);
    open();
    QCOMPARE(undoItem->text(), undo);
    QVERIFY(undoItem->isEnabled());
    QCOMPARE(redoItem->text(), QStringLiteral("Redo"));
    QVERIFY(!redoItem->isEnabled());
    undoItem->trigger();
    close();
    open();
    QCOMPARE(undoItem->text(), QStringLiteral("Undo"));
    QVERIFY(!undoItem->isEnabled());
    QCOMPARE(redoItem->text(), QString(undo).replace(QLatin1String("Undo"), QLatin1String("Redo")));
    QVERIFY(redoItem->isEnabled());
    close();
}

void tst_PageHistory::aNewStepDropsTheRedo()
{
    RgbPageFixture ui;
    showActive(ui);
    QSlider *blue = trackBar(ui.text_group, 2);
    QTest::keyClick(blue, Qt::Key_Home);
    QTest::keyClick(blue, Qt::Key_End);
    pressUndo(blue);
    QCOMPARE(blue->value(), 0);
    QTest::keyClick(blue, Qt::Key_PageDown);
    const int moved = blue->value();
    pressRedo(blue, true);
    QCOMPARE(blue->value(), moved);
    pressUndo(blue);
    QCOMPARE(blue->value(), 0);
}

void tst_PageHistory::undoRestoresTheColorsWhateverGroupedShows()
{
    RgbPageFixture ui;
    showActive(ui);
    ui.rect_group->setGrouped(cbChecked);
    const TColor start = ui.rect_group->RGB();
    QSlider *red = trackBar(ui.rect_group, 0);
    QTest::keyClick(red, Qt::Key_PageUp);
    const TColor moved = ui.rect_group->RGB();
    QVERIFY(moved != start);
    pressUndo(red);
    QCOMPARE(ui.rect_group->RGB(), start);
    QCOMPARE(ui.rect_group->Grouped(), cbChecked);
    ui.rect_group->setGrouped(cbUnchecked);
    pressRedo(red, false);
    QCOMPARE(ui.rect_group->RGB(), moved);
}

void tst_PageHistory::undoRepaintsTheGroupsAsTheyLookedBefore()
{
    RgbPageFixture ui;
    showActive(ui);
    const QList<TRGBSlider *> groups{ui.rect_group, ui.text_group, ui.elli_group};
    const auto pictures = [&groups]() {
        QList<QImage> shot;
        for (TRGBSlider *group : groups)
            shot.append(group->grab().toImage());
        return shot;
    };
    const QList<QImage> before = pictures();
    clickButton(ui.rgb_browsafe1);
    QVERIFY(pictures() != before);
    pressUndo(ui.rgb_browsafe1);
    QCoreApplication::processEvents();
    const QList<QImage> after = pictures();
    for (qsizetype i = 0; i < groups.size(); ++i)
        QVERIFY2(after.at(i) == before.at(i), qPrintable(groups.at(i)->objectName()));
}

void tst_PageHistory::htmlUndoSelectsTheTagItRestores()
{
    HtmlPageFixture ui;
    showActive(ui);
    QSlider *red = trackBar(ui.html_group, 0);
    // Background is chosen at start: this move is the page's first change.
    QTest::keyClick(red, Qt::Key_Home);
    clickButton(ui.rg_html->button(1));
    QTest::keyClick(red, Qt::Key_End);
    auto *link = ui.find<widgets::Label>("lbl_link");
    QCOMPARE(link->palette().color(link->foregroundRole()), QColor(255, 0, 255));
    clickButton(ui.rg_html->button(0));
    QCOMPARE(ui.rg_html->ItemIndex(), 0);

    pressUndo(red);
    QCOMPARE(ui.rg_html->ItemIndex(), 1);
    QCOMPARE(ui.find<QGroupBox>("color_box")->title(), QStringLiteral(" L I N K "));
    QCOMPARE(ui.html_group->RGB(), TColor::fromRgb(0, 0, 255));
    QCOMPARE(link->palette().color(link->foregroundRole()), QColor(0, 0, 255));

    pressUndo(red);
    QCOMPARE(ui.rg_html->ItemIndex(), 0);
    QCOMPARE(ui.html_group->RGB(), TColor::fromRgb(255, 255, 255));
    // Back at the start: the texts the page started with, byte for byte.
    QCOMPARE(ui.re_body1->text(), pages::FirstText(color::HtmlText::BodyTag));
    QCOMPARE(ui.re_stylebody->toPlainText(), QStringList({pages::FirstText(color::HtmlText::CssBodyRule),
                                                          pages::FirstText(color::HtmlText::CssLinkRule),
                                                          pages::FirstText(color::HtmlText::CssActiveRule),
                                                          pages::FirstText(color::HtmlText::CssVisitedRule)})
                                                 .join(QLatin1Char('\n')));
    pressRedo(red, true);
    QVERIFY(ui.re_body1->text() != pages::FirstText(color::HtmlText::BodyTag));
}

void tst_PageHistory::htmlPreviewRightClickOffersUndo()
{
    HtmlPageFixture ui;
    showActive(ui);
    clickButton(ui.html_randomize);
    auto *label = ui.find<QWidget>("lbl_vlink");
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(3, 3), label->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(label, &event);
    auto *menu = ui.find<QMenu>("pm_html");
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(item(menu, "Undo")->text(), QStringLiteral("Undo Randomize"));
    QVERIFY(item(menu, "Undo")->isEnabled());
    QVERIFY(!item(menu, "Redo")->isEnabled());
    menu->hide();
    // A left click still chooses the tag.
    QCOMPARE(ui.rg_html->ItemIndex(), 0);
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(ui.rg_html->ItemIndex(), 5);
}

void tst_PageHistory::historyKeepsTheLatestThousandSteps()
{
    RgbPageFixture ui;
    showActive(ui);
    QSlider *red = trackBar(ui.rect_group, 0);
    // Two steps more than are kept: to the top, to the bottom, then alternating ends.
    QTest::keyClick(red, Qt::Key_End);
    QTest::keyClick(red, Qt::Key_Home);
    for (int i = 0; i < pages::HistoryLimit; ++i)
        QTest::keyClick(red, i % 2 ? Qt::Key_Home : Qt::Key_End);
    int undone = 0;
    for (;;) {
        const int before = red->value();
        pressUndo(red);
        if (red->value() == before)
            break;
        ++undone;
    }
    QCOMPARE(undone, pages::HistoryLimit);
    // The two oldest went first: the last undo leaves the thumb where the second step put it.
    QCOMPARE(red->value(), 0);
}

void tst_PageHistory::aChangeWithNoGestureIsAStep_data()
{
    QTest::addColumn<bool>("html");
    // The Text Options panel opened first, before the start state.
    QTest::addColumn<bool>("options");
    QTest::addColumn<NoGestureChange>("change");
    const auto value = NoGestureChange([](const PageChange &change) {
        QSlider *red = trackBar(change.group, 0);
        accessibleValue(red, red->value() < 128 ? 200 : 20);
    });
    QTest::newRow("rgb: Browser Safe pressed")
        << false << false
        << NoGestureChange([](const PageChange &change) { pressNamed(change, "rgb_browsafe1"); });
    QTest::newRow("rgb: Randomize pressed")
        << false << false
        << NoGestureChange([](const PageChange &change) { pressNamed(change, "rgb_randomize1"); });
    QTest::newRow("rgb: a channel's value set") << false << false << value;
    QTest::newRow("rgb: a line's text set") << false << true << NoGestureChange([](const PageChange &change) {
        accessibleInsert(change.rgb->uptxt_edit, QStringLiteral("Big "));
    });
    QTest::newRow("rgb: a colour dropped") << false << false << NoGestureChange([](const PageChange &change) {
        dropText(change.group, QStringLiteral("#123456"));
    });
    QTest::newRow("html: Browser Safe pressed")
        << true << false
        << NoGestureChange([](const PageChange &change) { pressNamed(change, "html_browsafe"); });
    QTest::newRow("html: Randomize pressed")
        << true << false
        << NoGestureChange([](const PageChange &change) { pressNamed(change, "html_randomize"); });
    QTest::newRow("html: a channel's value set") << true << false << value;
}

void tst_PageHistory::aChangeWithNoGestureIsAStep()
{
    QFETCH(bool, html);
    QFETCH(bool, options);
    QFETCH(NoGestureChange, change);
    std::unique_ptr<RgbPageFixture> rgb;
    std::unique_ptr<HtmlPageFixture> htmlPage;
    QWidget *page = nullptr;
    TRGBSlider *group = nullptr;
    if (html) {
        htmlPage = std::make_unique<HtmlPageFixture>();
        page = &htmlPage->page;
        group = htmlPage->html_group;
    } else {
        rgb = std::make_unique<RgbPageFixture>();
        page = &rgb->page;
        group = rgb->rect_group;
    }
    page->show();
    page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page));
    // Right after start: nothing on the page was clicked or typed before.
    if (options) {
        accessiblePress(rgb->rgb_options1);
        QTRY_VERIFY(rgb->rgbopt_box->isVisible());
    }
    const QStringList before = visibleState(page);
    QSlider *red = trackBar(group, 0);
    change({page, group, rgb.get()});
    QVERIFY(visibleState(page) != before);
    const QStringList after = visibleState(page);

    pressUndo(red);
    QCOMPARE(visibleState(page), before);
    pressRedo(red, true);
    QCOMPARE(visibleState(page), after);
}

void tst_PageHistory::aRunOfTypingIsOneStep_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("over");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("start");
    QTest::newRow("size box, typed over") << "uptxt_size" << true << "28"
                                          << "20";
    QTest::newRow("font box, typed on") << "uptxt_font" << false << "xy"
                                        << "Times New Roman";
    QTest::newRow("lower font box, typed over") << "lwrtxt_font" << true << "Arial"
                                                << "Times New Roman";
    QTest::newRow("upper line, typed on") << "uptxt_edit" << false << "AB"
                                          << "Velloran";
    QTest::newRow("lower line, typed over") << "lwrtxt_edit" << true << "Hi"
                                            << "Labs";
}

void tst_PageHistory::aRunOfTypingIsOneStep()
{
    QFETCH(QString, box);
    QFETCH(bool, over);
    QFETCH(QString, typed);
    QFETCH(QString, start);
    RgbPageFixture ui;
    showActive(ui);
    QTest::mouseClick(ui.rgb_options1, Qt::LeftButton);
    auto *control = ui.page.findChild<QWidget *>(box);
    QVERIFY(control);
    auto *list = qobject_cast<QComboBox *>(control);
    QLineEdit *line = list ? list->lineEdit() : qobject_cast<QLineEdit *>(control);
    QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(line->width() - 3, line->height() / 2));
    QTest::keyClick(control, Qt::Key_End);
    if (over)
        QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
    const QStringList before = visibleState(&ui.page);
    QTest::keyClicks(control, typed);
    QCOMPARE(line->text(), over ? typed : start + typed);
    const QStringList after = visibleState(&ui.page);

    pressUndo(control);
    QCOMPARE(line->text(), start);
    QCOMPARE(visibleState(&ui.page), before);
    pressRedo(control, false);
    QCOMPARE(visibleState(&ui.page), after);
    pressUndo(control);
    // The run was the page's first step.
    pressUndo(control);
    QCOMPARE(visibleState(&ui.page), before);
}

void tst_PageHistory::aKeyHeldEndsWhenItsControlLosesTheFocus_data()
{
    QTest::addColumn<bool>("deactivate");
    QTest::newRow("focus moved on") << false;
    QTest::newRow("window deactivated") << true;
}

void tst_PageHistory::aKeyHeldEndsWhenItsControlLosesTheFocus()
{
    QFETCH(bool, deactivate);
    RgbPageFixture ui;
    showActive(ui);
    QSlider *red = trackBar(ui.rect_group, 0);
    red->setFocus();
    QTest::keyClick(red, Qt::Key_Home);
    // The key goes down, and its release never comes here.
    QTest::keyPress(red, Qt::Key_End);
    QCOMPARE(red->value(), 255);
    if (deactivate) {
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        other.hide();
        showActive(ui);
    } else {
        trackBar(ui.elli_group, 1)->setFocus();
        QVERIFY(!red->hasFocus());
    }
    const QStringList held = visibleState(&ui.page);
    clickButton(ui.rgb_browsafe1);
    const QStringList safe = visibleState(&ui.page);
    QSlider *blue = trackBar(ui.text_group, 2);
    QTest::keyClick(blue, blue->value() < 128 ? Qt::Key_End : Qt::Key_Home);

    pressUndo(blue);
    QCOMPARE(visibleState(&ui.page), safe);
    pressUndo(blue);
    QCOMPARE(visibleState(&ui.page), held);
    pressUndo(blue);
    QCOMPARE(red->value(), 0);
}

void tst_PageHistory::redoReplaysTheUndoneStepsInTurn_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("line, by keys") << "uptxt_edit" << false;
    QTest::newRow("line, by the box's own menu") << "uptxt_edit" << true;
    QTest::newRow("size box, by keys") << "lwrtxt_size" << false;
}

void tst_PageHistory::redoReplaysTheUndoneStepsInTurn()
{
    QFETCH(QString, box);
    QFETCH(bool, byMenu);
    RgbPageFixture ui;
    showActive(ui);
    QTest::mouseClick(ui.rgb_options1, Qt::LeftButton);
    const QStringList start = visibleState(&ui.page);
    clickButton(ui.rgb_browsafe1);
    eventsDone();
    const QStringList safe = visibleState(&ui.page);
    QVERIFY(safe != start);
    auto *control = ui.page.findChild<QWidget *>(box);
    auto *list = qobject_cast<QComboBox *>(control);
    QLineEdit *line = list ? list->lineEdit() : qobject_cast<QLineEdit *>(control);
    QTest::mouseClick(line, Qt::LeftButton);
    QTest::keyClick(control, Qt::Key_End);
    QTest::keyClicks(control, QStringLiteral("12"));
    const QStringList typed = visibleState(&ui.page);
    QVERIFY(typed != safe);

    const auto fromBox = [&](const char *item) {
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(3, 3), line->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(line, &request);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QWidget *menu = QApplication::activePopupWidget();
        auto *action = menu->findChild<QAction *>(QLatin1String(item));
        QVERIFY2(action && action->isEnabled(), item);
        action->trigger();
        menu->close();
    };
    const auto undo = [&]() { byMenu ? fromBox("edit-undo") : pressUndo(control); };
    const auto redo = [&]() { byMenu ? fromBox("edit-redo") : pressRedo(control, true); };
    undo();
    QCOMPARE(visibleState(&ui.page), safe);
    undo();
    QCOMPARE(visibleState(&ui.page), start);
    redo();
    QCOMPARE(visibleState(&ui.page), safe);
    redo();
    QCOMPARE(visibleState(&ui.page), typed);
}

void tst_PageHistory::htmlUndoneToTheStartShowsTheStartTexts_data()
{
    QTest::addColumn<HtmlChange>("change");
    QTest::newRow("paste into Link") << HtmlChange(
        [](HtmlPageFixture &, QSlider *red) { pasteText(red, QStringLiteral("hsl(30 100% 50%)")); });
    QTest::newRow("drop on Link") << HtmlChange(
        [](HtmlPageFixture &ui, QSlider *) { dropText(ui.html_group, QStringLiteral("hsl(30 100% 50%)")); });
    QTest::newRow("key on Link") << HtmlChange(
        [](HtmlPageFixture &, QSlider *red) { QTest::keyClick(red, Qt::Key_End); });
}

void tst_PageHistory::htmlUndoneToTheStartShowsTheStartTexts()
{
    QFETCH(HtmlChange, change);
    HtmlPageFixture ui;
    showActive(ui);
    const auto texts = [&]() {
        return QStringList{ui.re_body1->text(), ui.re_stylebody->toPlainText(),
                           ui.find<QLineEdit>("re_fonttag")->text(),
                           ui.find<QLineEdit>("re_stylefont")->text()};
    };
    const QStringList start = texts();
    QCOMPARE(start.at(0), pages::FirstText(color::HtmlText::BodyTag));
    clickButton(ui.rg_html->button(int(color::HtmlTag::Link)));
    QSlider *red = trackBar(ui.html_group, 0);
    red->setFocus();
    change(ui, red);
    QVERIFY(ui.re_body1->text().contains(QLatin1String("link=\"#FF")));

    pressUndo(red);
    QCOMPARE(ui.html_group->RGB(), TColor::fromRgb(0, 0, 255));
    const QStringList undone = texts();
    for (qsizetype i = 0; i < start.size(); ++i)
        QCOMPARE(undone.at(i), start.at(i));
}

QTEST_MAIN(tst_PageHistory)
#include "tst_pagehistory.moc"
