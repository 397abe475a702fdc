/*
 * Exercises a slider group's paste, copy, drop and drag by key presses, menu items, mouse moves,
 * drag events and a direct call. init() builds and shows a new group at 0x282828 before each row,
 * so a refused colour is recognised by that value staying while m_changes stays 0. Colours go in
 * as text or as colour data, through the clipboard or a QMimeData, and are read back from the
 * group's RGB and hex text. Messages end up in the fake services, where the tests count them and
 * compare their wording.
 */
#include "controls/colortransfer.h"
#include "controls/groupmenu.h"
#include "controls/rgbslider.h"
#include "controls/vlslider.h"
#include "support/fake_services.h"
#include "support/hexcolor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QDrag>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Allocated on the heap because QClipboard::setMimeData() takes ownership of what it is given; a
// caller that passes the result elsewhere has to delete it.
QMimeData *colourData(const QColor &colour)
{
    auto *data = new QMimeData;
    data->setColorData(colour);
    return data;
}

// A user's drop: the enter, a move, and the drop when the enter was accepted. Whether it was.
bool dropOn(QWidget *target, QMimeData *data)
{
    // The centre of the target, in its own coordinates, serves for all three events, so the drop
    // lands where the move was accepted.
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // Qt sends no move or drop to a widget that refused the enter, so stopping here keeps the
    // sequence a real one.
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    if (!move.isAccepted())
        return false;
    // The drop event takes the QPointF itself, where the enter and move events take the rounded
    // point. None of the three takes ownership of data.
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// The closing part of the refusal message, shared by the rows of pasteText whose text is not a
// colour. The transparent row has an ending of its own.
const QString Accepted = QStringLiteral(
    "expected #RRGGBB, #RGB, rgb(), hsl(), hwb(), r,g,b or a colour name such as rebeccapurple.");

} // namespace

class tst_ColorTransfer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Installed once for the whole class, so messages would pile up from row to row if init() did
    // not clear them.
    void initTestCase() { m_fake = installFakeServices(); }
    void init()
    {
        m_fake->messages.clear();
        m_group = std::make_unique<TRGBSlider>();
        // The start colour is set before the change handler is attached, so it is not counted and
        // m_changes begins at 0 for the test.
        m_group->setRGB(hex(0x282828));
        m_changes = 0;
        m_group->setOnChange([this](QObject *) { ++m_changes; });
        m_group->show();
        // Focus and key events need a window that is really on screen, so no test starts before it
        // is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(m_group.get()));
    }
    // The group goes away after each row, and its menu, entry boxes and notation with it; the next
    // init() starts from nothing.
    void cleanup() { m_group.reset(); }

    void pasteText_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rgb"); // -1: refused, nothing changes
        QTest::addColumn<QString>("message");
        QTest::newRow("hex") << int(langHTML) << "#C86432" << 0xC86432 << "";
        QTest::newRow("name") << int(langHTML) << "rebeccapurple" << 0x663399 << "";
        // The trailing line end must be ignored, while the row with two colours shows that a
        // second line with content is refused.
        QTest::newRow("space syntax with a line end") << int(langHTML) << "hsl(210 50% 40%)\n"
                                                      << 0x336699 << "";
        QTest::newRow("hwb") << int(langJava) << "hwb(120 0% 50%)" << 0x008000 << "";
        // In the C notation the low byte is red: 0x996633 splits into blue 0x99, green 0x66 and
        // red 0x33, which is 0x336699 as RRGGBB. The same text under Java, in the next row, keeps
        // its order.
        QTest::newRow("C literal where C is shown") << int(langC) << "0x996633" << 0x336699 << "";
        QTest::newRow("Java literal where Java is shown") << int(langJava) << "0x996633" << 0x996633 << "";
        // Eight digits here are no alpha value: the leading 00 is accepted, and the rest is read
        // blue first as in C.
        QTest::newRow("Pascal literal") << int(langPascal) << "$00996633" << 0x336699 << "";
        QTest::newRow("no colour") << int(langHTML) << "hello" << -1
                                   << "The clipboard holds no colour: its text is not a colour; " + Accepted;
        QTest::newRow("two colours") << int(langHTML) << "#C86432\n#000000" << -1
                                     << "The clipboard holds no colour: its text is not a colour; " +
                                            Accepted;
        // Eight hex digits after # carry the alpha last, so this is red at 0x80, about half
        // opaque. It is a colour, hence the different message.
        QTest::newRow("transparent") << int(langHTML) << "#FF000080" << -1
                                     << "The clipboard holds no colour: its text is not opaque; expected a "
                                        "colour without transparency.";
        QTest::newRow("empty") << int(langHTML) << "" << -1
                               << "The clipboard holds no colour: its text is not a colour; " + Accepted;
    }
    // Ctrl+V with the focus on a slider, as a user presses it.
    void pasteText()
    {
        QFETCH(int, language);
        QFETCH(QString, text);
        QFETCH(int, rgb);
        QFETCH(QString, message);
        // The language must be set before the paste, since it decides how a 0x literal is read,
        // and it also selects the notation checked below.
        m_group->setLangType(TLanguage(language));
        QApplication::clipboard()->setText(text);
        // The key goes to a child of a slider, not to the group, so the test also covers the
        // shortcut reaching the group from the focused control.
        QWidget *track = m_group->GreenSlider()->findChild<QWidget *>(QStringLiteral("trackbar"));
        track->setFocus();
        QTest::keyClick(track, Qt::Key_V, Qt::ControlModifier);
        // A refused row expects the start colour from init(); the others expect the row's own
        // value.
        QCOMPARE(rrggbb(m_group->RGB()), rgb < 0 ? 0x282828 : rgb);
        if (rgb < 0) {
            QCOMPARE(m_changes, 0);
            QCOMPARE(m_fake->messages.size(), 1);
            QCOMPARE(m_fake->messages.first().caption, QStringLiteral("Information"));
            QCOMPARE(m_fake->messages.first().text, message);
            QCOMPARE(m_fake->messages.first().icon, platform::MessageIcon::Information);
        } else {
            QVERIFY(m_fake->messages.isEmpty());
            // After an accepted paste the hex text is in the group's notation, not in the pasted
            // one: rebeccapurple turns into a hex value.
            QCOMPARE(m_group->HexString(), colour::FormatColor(TLanguage(language), hex(rgb)));
        }
    }

    // The colour as another Qt program's colour button puts it there, through the menu's item.
    void pasteColourDataFromTheMenu_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("rgb");
        QTest::newRow("opaque") << QColor(200, 100, 50) << 0xC86432;
        // Hue 270, saturation 128/255 and lightness 102/255 convert to red 0x66, green 0x33 and
        // blue 0x99. The paste has to convert the colour rather than read its components as if
        // they were RGB.
        QTest::newRow("in another model") << QColor::fromHsl(270, 128, 102) << 0x663399;
        QTest::newRow("half transparent") << QColor(200, 100, 50, 128) << -1;
    }
    void pasteColourDataFromTheMenu()
    {
        QFETCH(QColor, colour);
        QFETCH(int, rgb);
        QApplication::clipboard()->setMimeData(colourData(colour));
        QMenu *menu = controls::GroupMenu(*m_group);
        // A second call must return the same menu, otherwise each use would add another one to the
        // group.
        QCOMPARE(controls::GroupMenu(*m_group), menu);
        menu->findChild<QAction *>(QStringLiteral("paste_color"))->trigger();
        QCOMPARE(rrggbb(m_group->RGB()), rgb < 0 ? 0x282828 : rgb);
        QCOMPARE(m_fake->messages.size(), rgb < 0 ? 1 : 0);
    }

    // A right click on a slider opens the group's menu, made then and not before.
    void contextMenuIsBuiltOnFirstUse()
    {
        // Checked before any event is sent; a menu built together with the group would fail here.
        QVERIFY(!m_group->findChild<QMenu *>());
        QWidget *track = m_group->RedSlider()->findChild<QWidget *>(QStringLiteral("trackbar"));
        // Queued before the event is sent, so the check runs whether the handler blocks in the
        // menu's own event loop or returns at once. A failing QVERIFY in the lambda leaves only
        // the lambda, though the failure is still recorded.
        QTimer::singleShot(0, this, [this] {
            QMenu *menu = m_group->findChild<QMenu *>(QStringLiteral("group_menu"));
            QVERIFY(menu);
            QTRY_VERIFY(menu->isVisible());
            QStringList texts;
            for (QAction *a : menu->actions())
                texts.append(a->text());
            QCOMPARE(texts, (QStringList{QStringLiteral("Paste Color"), QStringLiteral("Copy Color"),
                                         QStringLiteral("Pick from Screen")}));
            // If the menu runs an event loop of its own, closing it is what lets sendEvent() below
            // return.
            menu->close();
        });
        // The event carries both the position in the track and the same point on the screen, which
        // is where a menu is placed.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), track->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(track, &event);
        QTRY_VERIFY(m_group->findChild<QMenu *>(QStringLiteral("group_menu")));
        QTRY_VERIFY(!m_group->findChild<QMenu *>()->isVisible());
    }

    // An entry box keeps its own paste: the text goes into the box, the group's colour stays.
    void pasteInAnEntryBoxIsTheBoxs()
    {
        // A valid colour is on the clipboard while the box opens; it is replaced by 77 before the
        // paste, so it must have no effect on the group.
        QApplication::clipboard()->setText(QStringLiteral("#C86432"));
        auto *readout = m_group->RedSlider()->findChild<QWidget *>(QStringLiteral("dec_readout"));
        QTest::mouseClick(readout, Qt::LeftButton);
        // Looked up after the click on the readout, which is what brings the entry box up.
        auto *entry = m_group->RedSlider()->findChild<QLineEdit *>(QStringLiteral("dec_entry"));
        QVERIFY(entry);
        QTRY_VERIFY(entry->hasFocus());
        // With the old digits selected, the paste replaces them; otherwise 77 would be inserted
        // beside them and the comparison would fail.
        entry->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("77"));
        QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(entry->text(), QStringLiteral("77"));
        QCOMPARE(rrggbb(m_group->RGB()), 0x282828);
        QVERIFY(m_fake->messages.isEmpty());
    }

    void copyPutsTheNotationsTextAndTheColour()
    {
        m_group->setRGB(hex(0xC86432));
        m_group->setLangType(langVB);
        controls::GroupMenu(*m_group)->findChild<QAction *>(QStringLiteral("copy_color"))->trigger();
        const QMimeData *data = QApplication::clipboard()->mimeData();
        // This notation puts blue first as well: 0xC86432 is written as 32, 64, C8. The colour
        // data below is free of any notation and keeps red 200, green 100, blue 50.
        QCOMPARE(data->text(), QStringLiteral("&H3264C8&"));
        QCOMPARE(qvariant_cast<QColor>(data->colorData()), QColor(200, 100, 50));
    }

    // Grouped checked would couple each channel's step; a paste gives the colour pasted all the same.
    void pasteIntoACoupledGroupGivesTheColour()
    {
        // Coupling has to be on before the paste, since the test is about channels that would
        // otherwise drag each other along.
        m_group->setGrouped(cbChecked);
        QApplication::clipboard()->setText(QStringLiteral("rgb(200 50 10)"));
        controls::PasteColor(*m_group);
        QCOMPARE(rrggbb(m_group->RGB()), 0xC8320A);
        QCOMPARE(m_group->Grouped(), cbChecked);
        // The channels go from 0x28 to 0xC8, 0x32 and 0x0A; all three differ, and the handler is
        // called three times for one paste.
        QCOMPARE(m_changes, 3);
    }

    void drops_data()
    {
        QTest::addColumn<bool>("text"); // else colour data
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("rgb"); // -1: refused
        QTest::newRow("colour text") << true << "rgb(200, 100, 50)" << 0xC86432;
        // Colour names match whatever their case.
        QTest::newRow("name") << true << "RebeccaPurple" << 0x663399;
        QTest::newRow("colour data") << false << "#C86432" << 0xC86432;
        QTest::newRow("other text") << true << "a paragraph" << -1;
        // QColor reads eight digits as #AARRGGBB, so the alpha is the leading 0x80. In the pasted
        // CSS text above it is the last pair instead.
        QTest::newRow("transparent colour data") << false << "#80C86432" << -1;
        QTest::newRow("system colour") << true << "Canvas" << -1;
    }
    // On the group's panel and on a slider alike; a refused one is turned away at the enter, so the
    // cursor shows the no-entry sign, and nothing changes or asks.
    void drops()
    {
        QFETCH(bool, text);
        QFETCH(QString, value);
        QFETCH(int, rgb);
        // The panel and the slider's track are tried in turn with the same data, since a drop on a
        // child has to end in the same colour.
        for (QWidget *target : {static_cast<QWidget *>(m_group.get()),
                                m_group->BlueSlider()->findChild<QWidget *>(QStringLiteral("trackbar"))}) {
            // Needed in each pass, because an accepted drop on the first target has already
            // changed the colour. The counter is cleared afterwards, as setRGB() itself may call
            // the handler.
            m_group->setRGB(hex(0x282828));
            m_changes = 0;
            // On the stack, since a drop event only refers to its data; it has to outlive
            // dropOn().
            QMimeData data;
            if (text)
                data.setText(value);
            else
                data.setColorData(QColor::fromString(value));
            QCOMPARE(dropOn(target, &data), rgb >= 0);
            QCOMPARE(rrggbb(m_group->RGB()), rgb < 0 ? 0x282828 : rgb);
            if (rgb < 0)
                QCOMPARE(m_changes, 0);
        }
        QVERIFY(m_fake->messages.isEmpty());
    }

    // A drag from the hex value carries the colour out as text and colour data; dropped on a second
    // group, it gives that group the colour.
    void dragFromTheHexValue()
    {
        m_group->setRGB(hex(0xC86432));
        m_group->setLangType(langC);
        m_group->Paint();
        TRGBSlider other;
        // Placed 20 pixels to the right of the first group, so that the two windows do not cover
        // each other.
        other.move(m_group->x() + m_group->width() + 20, m_group->y());
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        auto *box = m_group->findChild<QLineEdit *>(QStringLiteral("hex_string"));
        // The headless platform ends a drag at once; the drag object stays until the event loop deletes it.
        QTest::mousePress(box, Qt::LeftButton, {}, QPoint(5, 5));
        // A drag starts only once the pointer has travelled startDragDistance() from the press;
        // twice that is well past the limit.
        QTest::mouseMove(box, QPoint(5 + 2 * QApplication::startDragDistance(), 5));
        // A QDrag is a child of the widget it starts from, so finding one under the box proves
        // that the drag began there.
        auto *drag = box->findChild<QDrag *>();
        QVERIFY(drag);
        // The drag owns its mime data and is deleted later by the event loop, so text and colour
        // are copied out before that can happen.
        QMimeData carried;
        carried.setText(drag->mimeData()->text());
        carried.setColorData(drag->mimeData()->colorData());
        QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(5 + 2 * QApplication::startDragDistance(), 5));
        // Waits for the deferred deletion, which also shows that no drag object is left behind on
        // the box.
        QTRY_VERIFY(!box->findChild<QDrag *>());
        QCOMPARE(carried.text(), QStringLiteral("0x3264C8"));
        QCOMPARE(qvariant_cast<QColor>(carried.colorData()), QColor(200, 100, 50));
        // Another group reads the colour data, whatever its notation.
        QVERIFY(dropOn(&other, &carried));
        QCOMPARE(rrggbb(other.RGB()), 0xC86432);
    }

private:
    // Not deleted here; it is the pointer handed out by installFakeServices().
    FakeServices *m_fake = nullptr;
    std::unique_ptr<TRGBSlider> m_group;
    // Counts the calls of the group's change handler since init() or since the last reset within a
    // test.
    int m_changes = 0;
};

// Provides the QApplication that widgets, clipboard and drag events need.
QTEST_MAIN(tst_ColorTransfer)
#include "tst_colortransfer.moc"
