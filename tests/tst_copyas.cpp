// The group menu's Copy As as a user drives it: the menu opened on a slider, the keys down to Copy As
// and into it, an item chosen, and what the clipboard then holds.
#include "controls/groupmenu.h"
#include "controls/rgbslider.h"
#include "controls/vlslider.h"
#include "support/fakeservices.h"
#include "support/hexcolor.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

namespace {

// The items as a screen reader reads them: the shown ones, without the marks of mnemonics.
QStringList readItems(QMenu *menu)
{
    QStringList texts;
    QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; i < shown->childCount(); ++i) {
        QAccessibleInterface *item = shown->child(i);
        if (item->state().invisible)
            continue;
        texts.append(item->role() == QAccessible::Separator ? QStringLiteral("-")
                                                            : item->text(QAccessible::Name));
    }
    return texts;
}

} // namespace

class tst_CopyAs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fake = installFakeServices(); }
    void init()
    {
        m_group = std::make_unique<TRGBSlider>();
        m_group->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_group.get()));
    }
    void cleanup()
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        m_group.reset();
        QVERIFY(m_fake->messages.isEmpty());
    }

    void copiesWhatTheItemShows_data()
    {
        QTest::addColumn<int>("rgb");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("copied");
        QTest::newRow("HTML") << 0x3A7BD5 << "copy_as_html"
                              << "#3A7BD5"
                              << "#3A7BD5";
        QTest::newRow("Visual Basic's & is no mnemonic") << 0x3A7BD5 << "copy_as_vb"
                                                         << "&HD57B3A&"
                                                         << "&HD57B3A&";
        QTest::newRow("Pascal") << 0x3A7BD5 << "copy_as_pascal"
                                << "$00D57B3A"
                                << "$00D57B3A";
        QTest::newRow("hex") << 0x3A7BD5 << "copy_as_hex"
                             << "#3a7bd5"
                             << "#3a7bd5";
        QTest::newRow("oklch") << 0x3A7BD5 << "copy_as_oklch"
                               << "oklch(0.586 0.153 257.2)"
                               << "oklch(0.586 0.153 257.2)";
        QTest::newRow("display-p3") << 0x3A7BD5 << "copy_as_p3"
                                    << "color(display-p3 0.293 0.476 0.81)"
                                    << "color(display-p3 0.293 0.476 0.81)";
        QTest::newRow("the nearest name, copied bare") << 0x3A7BD5 << "copy_as_name"
                                                       << "royalblue (nearest)"
                                                       << "royalblue";
        QTest::newRow("a name of its own") << 0x4682B4 << "copy_as_name"
                                           << "steelblue"
                                           << "steelblue";
        QTest::newRow("short hex") << 0x336699 << "copy_as_short"
                                   << "#369"
                                   << "#369";
    }
    void copiesWhatTheItemShows()
    {
        QFETCH(int, rgb);
        QFETCH(QString, item);
        QFETCH(QString, shown);
        QFETCH(QString, copied);
        m_group->setRGB(hex(rgb));
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QMenu *copyAs = openCopyAs();
        QVERIFY(copyAs);
        QAction *target = copyAs->findChild<QAction *>(item);
        QVERIFY(target);
        for (int presses = 0; copyAs->activeAction() != target && presses < 30; ++presses)
            QTest::keyClick(copyAs, Qt::Key_Down);
        QCOMPARE(copyAs->activeAction(), target);
        const int index = int(copyAs->actions().indexOf(target));
        QCOMPARE(QAccessible::queryAccessibleInterface(copyAs)->child(index)->text(QAccessible::Name), shown);
        QTest::keyClick(copyAs, Qt::Key_Return);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(QApplication::clipboard()->text(), copied);
    }

    // Nothing of it is made before the group's menu opens, and no item before Copy As itself opens; then
    // the notations, a separator and CSS's forms, for the colour of each opening.
    void listsEveryFormWhenOpened()
    {
        QVERIFY(!m_group->findChild<QMenu *>());
        m_group->setRGB(hex(0x3A7BD5));
        QMenu *copyAs = openCopyAs([this] {
            QMenu *unopened = controls::GroupMenu(*m_group)->copyAsMenu();
            QVERIFY(unopened->isEmpty());
        });
        QVERIFY(copyAs);
        QCOMPARE(readItems(copyAs),
                 (QStringList{"#3A7BD5", "0x3A7BD5", "0xD57B3A", "&HD57B3A&", "$00D57B3A", "-", "#3a7bd5",
                              "rgb(58, 123, 213)", "hsl(215, 65%, 53.14%)", "hwb(215 22.7% 16.47%)",
                              "lab(51 2.6 -53.35)", "lch(51 53.4 272.8)", "oklab(0.586 -0.034 -0.15)",
                              "oklch(0.586 0.153 257.2)", "color(display-p3 0.293 0.476 0.81)",
                              "royalblue (nearest)"}));
        QTest::keyClick(copyAs, Qt::Key_Escape);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());

        // White has a short hex and a name of its own.
        m_group->setRGB(hex(0xFFFFFF));
        copyAs = openCopyAs();
        QVERIFY(copyAs);
        QCOMPARE(readItems(copyAs),
                 (QStringList{"#FFFFFF", "0xFFFFFF", "0xFFFFFF", "&HFFFFFF&", "$00FFFFFF", "-", "#ffffff",
                              "#fff", "rgb(255, 255, 255)", "hsl(0, 0%, 100%)", "hwb(0 100% 0%)",
                              "lab(100 0 0)", "lch(100 0 0)", "oklab(1 0 0)", "oklch(1 0 0)",
                              "color(display-p3 1 1 1)", "white"}));
    }

private:
    // A right click on the green slider, then Down to Copy As and Right into it, as a user goes; before
    // runs with the group's menu open and Copy As not yet. The open Copy As, or nullptr.
    QMenu *openCopyAs(const std::function<void()> &before = {})
    {
        QWidget *track = m_group->GreenSlider()->findChild<QWidget *>(QStringLiteral("trackbar"));
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), track->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(track, &click);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || menu->objectName() != QLatin1String("group_menu"))
            return nullptr;
        QAction *copyAs = menu->findChild<QAction *>(QStringLiteral("copy_as"));
        for (int presses = 0; menu->activeAction() != copyAs && presses < 10; ++presses)
            QTest::keyClick(menu, Qt::Key_Down);
        if (menu->activeAction() != copyAs || copyAs->text() != QLatin1String("Copy As"))
            return nullptr;
        if (before)
            before();
        QTest::keyClick(menu, Qt::Key_Right);
        auto *opened = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        return opened && opened == copyAs->menu() && opened->isVisible() ? opened : nullptr;
    }

    FakeServices *m_fake = nullptr;
    std::unique_ptr<TRGBSlider> m_group;
};

QTEST_MAIN(tst_CopyAs)
#include "tst_copyas.moc"
