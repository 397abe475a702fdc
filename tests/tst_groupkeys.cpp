// A slider group's keys on the RGB page as the window builds it: each control opens its menu from the
// keyboard at itself, and Ctrl+V in a hex box colours that group's part of the preview.
#include "platform/colors.h"
#include "support/fakeservices.h"
#include "support/rgbpagefixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QTest>

namespace {

TRGBSlider *groupNamed(RgbPageFixture &ui, const QString &name)
{
    return ui.page.findChild<TRGBSlider *>(name);
}

} // namespace

// At the control: its top on the control's rows and over the control's columns; a menu too wide for the
// room to the screen's edge is moved sideways, as Qt keeps every menu on the screen.
inline bool placedAt(const QWidget *menu, const QRect &control)
{
    const QRect shown = menu->geometry();
    return shown.top() >= control.top() && shown.top() <= control.bottom() &&
           shown.left() <= control.right() && shown.right() >= control.left();
}

class tst_GroupKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fake = installFakeServices(); }
    void init() { m_fake->messages.clear(); }

    void menuKeysOpenTheFocusedControlsMenu_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("menu");
        const struct
        {
            const char *group;
            const char *control;
            const char *menu;
        } places[] = {
            {"rect_group", "red_slider", "group_menu"}, {"rect_group", "grouped_box", "group_menu"},
            {"rect_group", "hex_string", "hex_menu"},   {"elli_group", "blue_slider", "group_menu"},
            {"elli_group", "hex_string", "hex_menu"},   {"text_group", "grouped_box", "group_menu"},
            {"text_group", "hex_string", "hex_menu"},
        };
        for (const auto &place : places) {
            for (const auto &[key, name] :
                 {std::pair{int(Qt::Key_Menu), "Menu"}, {int(Qt::Key_F10), "Shift+F10"}}) {
                QTest::addRow("%s, %s, %s", place.group, place.control, name)
                    << place.group << place.control << key << place.menu;
            }
        }
    }
    void menuKeysOpenTheFocusedControlsMenu()
    {
        QFETCH(QString, group);
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(QString, menu);
        RgbPageFixture ui;
        ui.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ui.page));
        TRGBSlider *target = groupNamed(ui, group);
        auto *found = target->findChild<QWidget *>(control);
        QVERIFY(found);
        QWidget *focus = control.endsWith(QLatin1String("_slider"))
                             ? found->findChild<QWidget *>(QStringLiteral("trackbar"))
                             : found;
        focus->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(focus->hasFocus());
        // The pointer rests on the page's far corner, over none of the groups.
        QTest::mouseMove(&ui.page, QPoint(ui.page.width() - 2, ui.page.height() - 2));
        QTest::keyClick(focus, Qt::Key(key), key == Qt::Key_F10 ? Qt::ShiftModifier : Qt::NoModifier);
        auto *opened = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(opened);
        QCOMPARE(opened->objectName(), menu);
        const QRect at(focus->mapToGlobal(QPoint(0, 0)), focus->size());
        QVERIFY2(placedAt(opened, at),
                 qPrintable(QStringLiteral("menu at %1,%2").arg(opened->x()).arg(opened->y())));
        // The menu of this group, not of another: its Copy Color copies this group's value.
        QApplication::clipboard()->clear();
        for (QAction *action : opened->actions()) {
            if (action->text() == QLatin1String("Copy Color"))
                action->trigger();
        }
        QCOMPARE(QApplication::clipboard()->text(), target->HexString());
        opened->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(m_fake->messages.isEmpty());
    }

    // The hex box is read-only, yet Ctrl+V there gives its group the colour, and the preview follows.
    void pasteInAHexBoxColorsThePreview()
    {
        RgbPageFixture ui;
        ui.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ui.page));
        QApplication::clipboard()->setText(QStringLiteral("rgb(51 102 153)"));
        auto *box = ui.rect_group->findChild<QLineEdit *>(QStringLiteral("hex_string"));
        box->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(box->hasFocus());
        const TColor others[] = {ui.elli_group->RGB(), ui.text_group->RGB()};
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(ui.rect_group->RGB(), TColor::fromRgb(51, 102, 153));
        QCOMPARE(ui.rectangle->Color(), QColor(51, 102, 153));
        QCOMPARE(ui.rectangle->toolTip(), QStringLiteral("#336699"));
        QCOMPARE(ui.elli_group->RGB(), others[0]);
        QCOMPARE(ui.text_group->RGB(), others[1]);
        QVERIFY(m_fake->messages.isEmpty());
    }

private:
    FakeServices *m_fake = nullptr;
};

QTEST_MAIN(tst_GroupKeys)
#include "tst_groupkeys.moc"
