#include "controls/colortransfer.h"
#include "controls/groupmenu.h"
#include "controls/rgbslider.h"
#include "controls/vlslider.h"
#include "support/fakeservices.h"
#include "support/hexcolor.h"
#include "support/rgbpagefixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QContextMenuEvent>
#include <QDrag>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>

namespace {

QMimeData *colorData(const QColor &color)
{
    auto *data = new QMimeData;
    data->setColorData(color);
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

const QString Accepted = QStringLiteral("expected #RRGGBB, #RGB, #RRGGBBFF, RRGGBB, rgb(), hsl(), hwb(), "
                                        "lab(), lch(), oklab(), oklch(), color(), "
                                        "color-mix(), r,g,b or a colour name such as rebeccapurple.");

// Data that counts how often its text is read, as a long text from another program costs a parse each time.

// At the control: its top on the control's rows and over the control's columns; a menu too wide for the
// room to the screen's edge is moved sideways, as Qt keeps every menu on the screen.
inline bool placedAt(const QWidget *menu, const QRect &control)
{
    const QRect shown = menu->geometry();
    return shown.top() >= control.top() && shown.top() <= control.bottom() &&
           shown.left() <= control.right() && shown.right() >= control.left();
}

class CountingMimeData : public QMimeData
{
public:
    mutable int reads = 0;

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override
    {
        ++reads;
        return QMimeData::retrieveData(mimeType, type);
    }
};

// The description a screen reader is given of a widget, as the bridge reads it.
QString spokenDescription(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Description) : QStringLiteral("<no interface>");
}

// The hint a user sees with the pointer resting on a control of the group.
QString hintOver(QWidget *control)
{
    QToolTip::hideText();
    const QPoint at(control->width() / 2, control->height() / 2);
    QHelpEvent help(QEvent::ToolTip, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

const QString MappedP3Red = QStringLiteral("Mapped into sRGB; deltaEOK 0.048");

QLineEdit *hexBoxOf(TRGBSlider &group)
{
    return group.findChild<QLineEdit *>(QStringLiteral("hex_string"));
}

// The middle of each character of a box, from where its cursor stands before and after it.
QList<QPoint> characterMiddles(QLineEdit &box)
{
    QList<int> places;
    for (int i = 0; i <= box.text().size(); ++i) {
        box.setCursorPosition(i);
        places.append(box.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x());
    }
    box.setCursorPosition(0);
    QList<QPoint> middles;
    for (int i = 0; i + 1 < places.size(); ++i)
        middles.append(QPoint((places[i] + places[i + 1]) / 2, box.height() / 2));
    return middles;
}

// A read-only line edit as Qt makes it, in the hex box's place, font and text.
struct StockBox
{
    explicit StockBox(const QLineEdit &like)
    {
        box = new QLineEdit(&window);
        box->setReadOnly(true);
        box->setFrame(false);
        box->setFont(like.font());
        box->setGeometry(like.geometry());
        box->setText(like.text());
        window.move(like.window()->x(), like.window()->y() + like.window()->height() + 40);
        window.resize(like.window()->size());
        window.show();
    }
    QWidget window;
    QLineEdit *box = nullptr;
};

QStringList actionTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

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
        QTest::newRow("space syntax with a line end") << int(langHTML) << "hsl(210 50% 40%)\n"
                                                      << 0x336699 << "";
        QTest::newRow("hwb") << int(langJava) << "hwb(120 0% 50%)" << 0x008000 << "";
        QTest::newRow("C literal where C is shown") << int(langC) << "0x996633" << 0x336699 << "";
        QTest::newRow("Java literal where Java is shown") << int(langJava) << "0x996633" << 0x996633 << "";
        QTest::newRow("Pascal literal") << int(langPascal) << "$00996633" << 0x336699 << "";
        QTest::newRow("no colour") << int(langHTML) << "hello" << -1
                                   << "The clipboard holds no colour: its text is not a colour; " + Accepted;
        QTest::newRow("two colours") << int(langHTML) << "#C86432\n#000000" << -1
                                     << "The clipboard holds no colour: its text is not a colour; " +
                                            Accepted;
        QTest::newRow("transparent") << int(langHTML) << "#FF000080" << -1
                                     << "The clipboard holds no colour: its text is not opaque; expected a "
                                        "colour without transparency.";
        QTest::newRow("empty") << int(langHTML) << "" << -1
                               << "The clipboard holds no colour: its text is empty; " + Accepted;
        QTest::newRow("blanks") << int(langHTML) << " \t" << -1
                                << "The clipboard holds no colour: its text is not a colour; " + Accepted;
    }
    // Ctrl+V with the focus on a slider, as a user presses it.
    void pasteText()
    {
        QFETCH(int, language);
        QFETCH(QString, text);
        QFETCH(int, rgb);
        QFETCH(QString, message);
        m_group->setLangType(TLanguage(language));
        QApplication::clipboard()->setText(text);
        QWidget *track = m_group->GreenSlider()->findChild<QWidget *>(QStringLiteral("trackbar"));
        track->setFocus();
        QTest::keyClick(track, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(rrggbb(m_group->RGB()), rgb < 0 ? 0x282828 : rgb);
        if (rgb < 0) {
            QCOMPARE(m_changes, 0);
            QCOMPARE(m_fake->messages.size(), 1);
            QCOMPARE(m_fake->messages.first().caption, QStringLiteral("Huemill"));
            QCOMPARE(m_fake->messages.first().text, message);
            QCOMPARE(m_fake->messages.first().icon, platform::MessageIcon::Information);
        } else {
            QVERIFY(m_fake->messages.isEmpty());
            QCOMPARE(m_group->HexString(), color::FormatColor(TLanguage(language), hex(rgb)));
        }
    }

    // The colour as another Qt program's colour button puts it there, through the menu's item.
    void pasteColorDataFromTheMenu_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("rgb");
        QTest::newRow("opaque") << QColor(200, 100, 50) << 0xC86432;
        QTest::newRow("in another model") << QColor::fromHsl(270, 128, 102) << 0x663399;
        QTest::newRow("half transparent") << QColor(200, 100, 50, 128) << -1;
    }
    void pasteColorDataFromTheMenu()
    {
        QFETCH(QColor, color);
        QFETCH(int, rgb);
        QApplication::clipboard()->setMimeData(colorData(color));
        QMenu *menu = controls::GroupMenu(*m_group);
        QCOMPARE(controls::GroupMenu(*m_group), menu);
        menu->findChild<QAction *>(QStringLiteral("paste_color"))->trigger();
        QCOMPARE(rrggbb(m_group->RGB()), rgb < 0 ? 0x282828 : rgb);
        QCOMPARE(m_fake->messages.size(), rgb < 0 ? 1 : 0);
    }

    // A right click on a slider opens the group's menu, made then and not before.
    void contextMenuIsBuiltOnFirstUse()
    {
        QVERIFY(!m_group->findChild<QMenu *>());
        QWidget *track = m_group->RedSlider()->findChild<QWidget *>(QStringLiteral("trackbar"));
        QTimer::singleShot(0, this, [this] {
            QMenu *menu = m_group->findChild<QMenu *>(QStringLiteral("group_menu"));
            QVERIFY(menu);
            QTRY_VERIFY(menu->isVisible());
            QStringList texts;
            for (QAction *a : menu->actions())
                texts.append(a->text());
            // Where the session cannot pick, the last item says why after its name.
            QCOMPARE(texts.size(), 4);
            QCOMPARE(texts.mid(0, 3), (QStringList{QStringLiteral("Paste Color"),
                                                   QStringLiteral("Copy Color"), QStringLiteral("Copy As")}));
            QVERIFY2(texts.at(3).startsWith(QStringLiteral("Pick from Screen")), qPrintable(texts.at(3)));
            menu->close();
        });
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

    void copyPutsTheNotationsTextAndTheColor()
    {
        m_group->setRGB(hex(0xC86432));
        m_group->setLangType(langVB);
        controls::GroupMenu(*m_group)->findChild<QAction *>(QStringLiteral("copy_color"))->trigger();
        const QMimeData *data = QApplication::clipboard()->mimeData();
        QCOMPARE(data->text(), QStringLiteral("&H3264C8&"));
        QCOMPARE(qvariant_cast<QColor>(data->colorData()), QColor(200, 100, 50));
    }

    // Grouped checked would couple each channel's step; a paste gives the colour pasted all the same.
    void pasteIntoACoupledGroupGivesTheColor()
    {
        m_group->setGrouped(cbChecked);
        QApplication::clipboard()->setText(QStringLiteral("rgb(200 50 10)"));
        controls::PasteColor(*m_group);
        QCOMPARE(rrggbb(m_group->RGB()), 0xC8320A);
        QCOMPARE(m_group->Grouped(), cbChecked);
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
        other.move(m_group->x() + m_group->width() + 20, m_group->y());
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        auto *box = m_group->findChild<QLineEdit *>(QStringLiteral("hex_string"));
        // A double click selects the value; a drag from the selection carries it out.
        const QPoint middle = characterMiddles(*box).at(3);
        QTest::mouseDClick(box, Qt::LeftButton, {}, middle);
        QCOMPARE(box->selectedText(), QStringLiteral("0x3264C8"));
        // The headless platform ends a drag at once; the drag object stays until the event loop deletes it.
        QTest::mousePress(box, Qt::LeftButton, {}, middle);
        QTest::mouseMove(box, middle + QPoint(2 * QApplication::startDragDistance(), 0));
        auto *drag = box->findChild<QDrag *>();
        QVERIFY(drag);
        QMimeData carried;
        carried.setText(drag->mimeData()->text());
        carried.setColorData(drag->mimeData()->colorData());
        QTest::mouseRelease(box, Qt::LeftButton, {},
                            middle + QPoint(2 * QApplication::startDragDistance(), 0));
        QTRY_VERIFY(!box->findChild<QDrag *>());
        QCOMPARE(carried.text(), QStringLiteral("0x3264C8"));
        QCOMPARE(qvariant_cast<QColor>(carried.colorData()), QColor(200, 100, 50));
        // Another group reads the colour data, whatever its notation.
        QVERIFY(dropOn(&other, &carried));
        QCOMPARE(rrggbb(other.RGB()), 0xC86432);
    }

    // What the refusal says when the clipboard holds no text to read: what it holds instead.
    void pasteRefusalNamesWhatTheClipboardHolds_data()
    {
        QTest::addColumn<QString>("holds");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing") << "nothing"
                                 << "The clipboard holds no colour: it is empty; " + Accepted;
        QTest::newRow("an image") << "image"
                                  << "The clipboard holds no colour: it holds an image and no text; " +
                                         Accepted;
        QTest::newRow("HTML only") << "html"
                                   << "The clipboard holds no colour: it holds no text; " + Accepted;
        QTest::newRow("transparent colour data")
            << "colour"
            << QStringLiteral("The clipboard holds no colour: its colour is not opaque; expected a "
                              "colour without transparency.");
    }
    void pasteRefusalNamesWhatTheClipboardHolds()
    {
        QFETCH(QString, holds);
        QFETCH(QString, message);
        auto *data = new QMimeData;
        if (holds == QLatin1String("image")) {
            QImage image(4, 4, QImage::Format_RGB32);
            image.fill(QColor(200, 100, 50));
            data->setImageData(image);
        } else if (holds == QLatin1String("html")) {
            data->setData(QStringLiteral("text/html"), QByteArrayLiteral("<b>#C86432</b>"));
        } else if (holds == QLatin1String("colour")) {
            data->setColorData(QColor(200, 100, 50, 128));
        }
        QApplication::clipboard()->setMimeData(data);
        QWidget *track = m_group->RedSlider()->findChild<QWidget *>(QStringLiteral("trackbar"));
        track->setFocus();
        QTest::keyClick(track, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(rrggbb(m_group->RGB()), 0x282828);
        QCOMPARE(m_fake->messages.size(), 1);
        QCOMPARE(m_fake->messages.first().caption, QStringLiteral("Huemill"));
        QCOMPARE(m_fake->messages.first().text, message);
    }

    // Each form the refusal names as expected is one a paste takes, and the refusal names them all.
    void refusalNamesFormsThatAreRead_data()
    {
        QTest::addColumn<QString>("example");
        QTest::newRow("#RRGGBB") << "#C86432";
        QTest::newRow("#RGB") << "#C63";
        QTest::newRow("#RRGGBBFF") << "#C86432ff";
        QTest::newRow("RRGGBB") << "c86432";
        QTest::newRow("rgb()") << "rgb(200 100 50)";
        QTest::newRow("hsl()") << "hsl(20 60% 49%)";
        QTest::newRow("hwb()") << "hwb(20 20% 22%)";
        QTest::newRow("lab()") << "lab(56.6 39.5 50.6)";
        QTest::newRow("lch()") << "lch(56.6 64.2 52)";
        QTest::newRow("oklab()") << "oklab(0.64 0.1 0.11)";
        QTest::newRow("oklch()") << "oklch(0.64 0.15 48)";
        QTest::newRow("color()") << "color(display-p3 0.72 0.42 0.24)";
        QTest::newRow("color-mix()") << "color-mix(in oklab, #C86432, white 10%)";
        QTest::newRow("r,g,b") << "200,100,50";
        QTest::newRow("a colour name such as rebeccapurple") << "rebeccapurple";
    }
    void refusalNamesFormsThatAreRead()
    {
        QFETCH(QString, example);
        const QString form = QString::fromLatin1(QTest::currentDataTag());
        QApplication::clipboard()->setText(QStringLiteral("hello"));
        controls::PasteColor(*m_group);
        QCOMPARE(m_fake->messages.size(), 1);
        const QString text = m_fake->messages.first().text;
        const QString list = text.section(QStringLiteral("expected "), 1).chopped(1);
        QStringList named = list.split(QStringLiteral(", "));
        named.append(named.takeLast().split(QStringLiteral(" or ")));
        QVERIFY2(named.contains(form), qPrintable(text));
        // One row for each form named, so that a form added to the list must be shown read here too.
        QCOMPARE(named.size(), 15);
        QApplication::clipboard()->setText(example);
        controls::PasteColor(*m_group);
        QCOMPARE(m_fake->messages.size(), 1);
        QVERIFY(rrggbb(m_group->RGB()) != 0x282828);
    }

    // Ctrl+V in the read-only hex box pastes into the group, as on its sliders.
    void pasteInTheHexBox()
    {
        QApplication::clipboard()->setText(QStringLiteral("hsl(210 50% 40%)"));
        QLineEdit *box = hexBoxOf(*m_group);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(rrggbb(m_group->RGB()), 0x336699);
        QCOMPARE(box->text(), QStringLiteral("#336699"));
        QVERIFY(m_fake->messages.isEmpty());
    }

    // Without a selection under the press, the hex box selects as a stock read-only line edit does; a drag
    // leaves nothing behind.
    void hexBoxSelectsAsAStockBox_data()
    {
        QTest::addColumn<int>("selectedBefore"); // characters from the start, 0 for none
        QTest::addColumn<int>("from");           // a character's middle
        QTest::addColumn<int>("to");             // another's, or -1 for a double click at from
        QTest::newRow("drag right over part") << 0 << 1 << 4;
        QTest::newRow("drag left") << 0 << 6 << 2;
        QTest::newRow("drag off a selection") << 2 << 4 << 6;
        QTest::newRow("double click") << 0 << 3 << -1;
        QTest::newRow("double click on the selection") << 7 << 3 << -1;
    }
    void hexBoxSelectsAsAStockBox()
    {
        QFETCH(int, selectedBefore);
        QFETCH(int, from);
        QFETCH(int, to);
        m_group->setRGB(hex(0xC86432));
        QLineEdit *box = hexBoxOf(*m_group);
        StockBox stock(*box);
        QVERIFY(QTest::qWaitForWindowExposed(&stock.window));
        const QList<QPoint> middles = characterMiddles(*stock.box);
        for (QLineEdit *edit : {box, stock.box}) {
            edit->setSelection(0, selectedBefore);
            if (to < 0) {
                QTest::mouseDClick(edit, Qt::LeftButton, {}, middles.at(from));
            } else {
                QTest::mousePress(edit, Qt::LeftButton, {}, middles.at(from));
                QTest::mouseMove(edit, middles.at((from + to) / 2));
                QTest::mouseMove(edit, middles.at(to));
                QTest::mouseRelease(edit, Qt::LeftButton, {}, middles.at(to));
            }
        }
        QVERIFY(!box->findChild<QDrag *>());
        QVERIFY(stock.box->hasSelectedText());
        QCOMPARE(box->selectedText(), stock.box->selectedText());
        QCOMPARE(box->selectionStart(), stock.box->selectionStart());
        QCOMPARE(box->cursorPosition(), stock.box->cursorPosition());
    }

    // A drag starts where a drag-enabled stock line edit would start one: on a selected character only.
    // A click there without a drag ends the selection, as it does there.
    void dragStartsOnTheSelection_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::newRow("HTML, middle") << int(langHTML) << 2 << 3;
        QTest::newRow("VB, from the start") << int(langVB) << 0 << 4;
        QTest::newRow("Pascal, to the end") << int(langPascal) << 5 << 4;
    }
    void dragStartsOnTheSelection()
    {
        QFETCH(int, language);
        QFETCH(int, start);
        QFETCH(int, length);
        m_group->setRGB(hex(0xC86432));
        m_group->setLangType(TLanguage(language));
        m_group->Paint();
        QLineEdit *box = hexBoxOf(*m_group);
        StockBox stock(*box);
        stock.box->setDragEnabled(true);
        QVERIFY(QTest::qWaitForWindowExposed(&stock.window));
        const QList<QPoint> middles = characterMiddles(*stock.box);
        const QPoint away(2 * QApplication::startDragDistance(), 0);
        for (int i = 0; i < middles.size(); ++i) {
            stock.box->setSelection(start, length);
            QTest::mousePress(stock.box, Qt::LeftButton, {}, middles.at(i));
            const bool stockDrags = stock.box->hasSelectedText();
            QTest::mouseRelease(stock.box, Qt::LeftButton, {}, middles.at(i));
            QCOMPARE(stockDrags, i >= start && i < start + length);

            box->setSelection(start, length);
            QTest::mousePress(box, Qt::LeftButton, {}, middles.at(i));
            QTest::mouseMove(box, middles.at(i) + away);
            QCOMPARE(box->findChild<QDrag *>() != nullptr, stockDrags);
            QTest::mouseRelease(box, Qt::LeftButton, {}, middles.at(i) + away);
            QTRY_VERIFY(!box->findChild<QDrag *>());

            box->setSelection(start, length);
            QTest::mousePress(box, Qt::LeftButton, {}, middles.at(i));
            QTest::mouseRelease(box, Qt::LeftButton, {}, middles.at(i));
            QVERIFY(!box->hasSelectedText());
            QCOMPARE(rrggbb(m_group->RGB()), 0xC86432);
        }
    }

    // The Menu key and Shift+F10 open the menu of the focused control at that control, wherever the
    // pointer is: the group's on a slider and the Grouped box, on the hex box its own with the group's items.
    void keyboardOpensTheMenu_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("menu");
        const int shift = int(Qt::ShiftModifier);
        QTest::newRow("Menu on a slider") << "green_slider" << int(Qt::Key_Menu) << 0 << "group_menu";
        QTest::newRow("Shift+F10 on a slider") << "green_slider" << int(Qt::Key_F10) << shift << "group_menu";
        QTest::newRow("Menu on Grouped") << "grouped_box" << int(Qt::Key_Menu) << 0 << "group_menu";
        QTest::newRow("Shift+F10 on Grouped") << "grouped_box" << int(Qt::Key_F10) << shift << "group_menu";
        QTest::newRow("Menu on the hex box") << "hex_string" << int(Qt::Key_Menu) << 0 << "hex_menu";
        QTest::newRow("Shift+F10 on the hex box") << "hex_string" << int(Qt::Key_F10) << shift << "hex_menu";
        QTest::newRow("right click on the hex box") << "hex_string" << -1 << 0 << "hex_menu";
    }
    void keyboardOpensTheMenu()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, menu);
        auto *found = m_group->findChild<QWidget *>(control);
        QVERIFY(found);
        QWidget *target = control.endsWith(QLatin1String("_slider"))
                              ? found->findChild<QWidget *>(QStringLiteral("trackbar"))
                              : found;
        target->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(target->hasFocus());
        // The pointer stands on the group's far corner, away from every control in its top row.
        QTest::mouseMove(m_group.get(), QPoint(m_group->width() - 2, m_group->height() - 2));
        if (key < 0) {
            QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(3, 3),
                                    target->mapToGlobal(QPoint(3, 3)));
            QApplication::sendEvent(target, &click);
        } else {
            QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        }
        QWidget *popup = QApplication::activePopupWidget();
        QVERIFY(popup);
        auto *opened = qobject_cast<QMenu *>(popup);
        QVERIFY(opened);
        QCOMPARE(opened->objectName(), menu);
        QVERIFY(opened->isVisible());
        const QStringList group{QStringLiteral("Paste Color"), QStringLiteral("Copy Color"),
                                QStringLiteral("Copy As"), QStringLiteral("Pick from Screen")};
        QStringList texts = actionTexts(opened);
        if (menu == QLatin1String("hex_menu")) {
            // The box's own items first, then a separator and the group's.
            QVERIFY2(texts.first().startsWith(QLineEdit::tr("&Copy")), qPrintable(texts.join(u'|')));
            QVERIFY2(texts.contains(QLineEdit::tr("Select All") + QLatin1Char('\t') +
                                    QKeySequence(QKeySequence::SelectAll).toString(QKeySequence::NativeText)),
                     qPrintable(texts.join(u'|')));
            QCOMPARE(texts.at(texts.size() - group.size() - 1), QStringLiteral("-"));
            texts = texts.mid(texts.size() - group.size());
        }
        QCOMPARE(texts.size(), group.size());
        QCOMPARE(texts.mid(0, 3), group.mid(0, 3));
        QVERIFY2(texts.last().startsWith(group.last()), qPrintable(texts.last()));
        if (key >= 0) {
            const QRect at(target->mapToGlobal(QPoint(0, 0)), target->size());
            QVERIFY2(placedAt(opened, at), qPrintable(QStringLiteral("menu at %1,%2; control at %3,%4 %5x%6")
                                                          .arg(opened->x())
                                                          .arg(opened->y())
                                                          .arg(at.x())
                                                          .arg(at.y())
                                                          .arg(at.width())
                                                          .arg(at.height())));
        }
        // The group's items work from there: Copy Color copies the group's colour.
        m_group->setRGB(hex(0xC86432));
        for (QAction *action : opened->actions()) {
            if (action->text() == QLatin1String("Copy Color"))
                action->trigger();
        }
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("#C86432"));
        opened->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    // A drag's data is read when it enters, not again for each move nor for the drop.
    void dragReadsItsDataOnce_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rgb");
        QTest::newRow("a colour") << "rgb(200, 100, 50)" << 0xC86432;
        QTest::newRow("a colour in a long text") << QString(100000, QLatin1Char(' ')) + "#336699\n"
                                                 << 0x336699;
    }
    void dragReadsItsDataOnce()
    {
        QFETCH(QString, text);
        QFETCH(int, rgb);
        CountingMimeData data;
        data.setText(text);
        QWidget *track = m_group->RedSlider()->findChild<QWidget *>(QStringLiteral("trackbar"));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_group.get(), &enter);
        QVERIFY(enter.isAccepted());
        const int reads = data.reads;
        QVERIFY(reads > 0);
        for (int x = 6; x < 60; x += 10) {
            QDragMoveEvent move(track->mapTo(m_group.get(), QPoint(x, 5)), Qt::CopyAction, &data,
                                Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(m_group.get(), &move);
            QVERIFY(move.isAccepted());
        }
        QDropEvent drop(QPointF(60, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_group.get(), &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(data.reads, reads);
        QCOMPARE(rrggbb(m_group->RGB()), rgb);
        // The next drag is read afresh, though the same data comes again.
        data.setText(QStringLiteral("#123456"));
        QVERIFY(dropOn(m_group.get(), &data));
        QCOMPARE(rrggbb(m_group->RGB()), 0x123456);
    }

    // A colour from outside sRGB is taken without a box; the group says it was mapped where the user looks:
    // its hint, over any of its controls, and its accessible description.
    void mappedColorIsTold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("drop"); // else pasted by Ctrl+V
        QTest::addColumn<int>("rgb");
        QTest::addColumn<QString>("note"); // empty: not mapped, nothing said
        QTest::newRow("display-p3 pasted") << "color(display-p3 1 0 0)" << false << 0xFF0B0C << MappedP3Red;
        QTest::newRow("display-p3 dropped") << "color(display-p3 1 0 0)" << true << 0xFF0B0C << MappedP3Red;
        QTest::newRow("oklch pasted")
            << "oklch(70% 0.4 30)" << false << 0xFF5843 << "Mapped into sRGB; deltaEOK 0.195";
        QTest::newRow("oklch dropped")
            << "oklch(0.9 0.3 140)" << true << 0x62FF30 << "Mapped into sRGB; deltaEOK 0.038";
        QTest::newRow("oklch inside sRGB") << "oklch(63.7% 0.237 25.331)" << false << 0xFB2C36 << "";
        QTest::newRow("hex") << "#C86432" << false << 0xC86432 << "";
        QTest::newRow("hex dropped") << "#C86432" << true << 0xC86432 << "";
    }
    void mappedColorIsTold()
    {
        QFETCH(QString, text);
        QFETCH(bool, drop);
        QFETCH(int, rgb);
        QFETCH(QString, note);
        if (drop) {
            QMimeData data;
            data.setText(text);
            QVERIFY(dropOn(m_group->RedSlider()->findChild<QWidget *>(QStringLiteral("trackbar")), &data));
        } else {
            QApplication::clipboard()->setText(text);
            QWidget *track = m_group->GreenSlider()->findChild<QWidget *>(QStringLiteral("trackbar"));
            track->setFocus();
            QTest::keyClick(track, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(rrggbb(m_group->RGB()), rgb);
        QVERIFY(m_fake->messages.isEmpty());
        QCOMPARE(m_group->toolTip(), note);
        QCOMPARE(spokenDescription(m_group.get()), note);
        for (QWidget *control : {static_cast<QWidget *>(hexBoxOf(*m_group)),
                                 m_group->BlueSlider()->findChild<QWidget *>(QStringLiteral("trackbar"))})
            QCOMPARE(hintOver(control), note);
    }

    // The word describes the colour shown and no other: any change of the colour by other means ends it, a
    // paste of the colour it already shows too.
    void mappedWordGoesWithTheNextChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("note"); // what the group says after it
        QTest::newRow("slider key") << "key"
                                    << "";
        QTest::newRow("typed channel") << "typed"
                                       << "";
        QTest::newRow("written whole, same colour") << "written"
                                                    << "";
        QTest::newRow("hex of the same colour pasted") << "paste #FF0B0C"
                                                       << "";
        QTest::newRow("in-gamut colour pasted") << "paste #336699"
                                                << "";
        QTest::newRow("another mapped colour pasted") << "paste oklch(70% 0.4 30)"
                                                      << "Mapped into sRGB; deltaEOK 0.195";
        QTest::newRow("same mapped colour again") << "paste color(display-p3 1 0 0)" << MappedP3Red;
    }
    void mappedWordGoesWithTheNextChange()
    {
        QFETCH(QString, change);
        QFETCH(QString, note);
        QApplication::clipboard()->setText(QStringLiteral("color(display-p3 1 0 0)"));
        controls::PasteColor(*m_group);
        QCOMPARE(m_group->toolTip(), MappedP3Red);
        const TColor mapped = m_group->RGB();
        QWidget *track = m_group->GreenSlider()->findChild<QWidget *>(QStringLiteral("trackbar"));
        if (change == QLatin1String("key")) {
            track->setFocus();
            QTest::keyClick(track, Qt::Key_Right);
            QVERIFY(m_group->RGB() != mapped);
        } else if (change == QLatin1String("typed")) {
            QTest::mouseClick(m_group->RedSlider()->findChild<QWidget *>(QStringLiteral("dec_readout")),
                              Qt::LeftButton);
            auto *entry = m_group->RedSlider()->findChild<QLineEdit *>(QStringLiteral("dec_entry"));
            QVERIFY(entry);
            QTRY_VERIFY(entry->hasFocus());
            entry->selectAll();
            QTest::keyClicks(entry, QStringLiteral("77"));
            QTest::keyClick(entry, Qt::Key_Return);
            QCOMPARE(m_group->Red(), 77);
        } else if (change == QLatin1String("written")) {
            m_group->setRGB(mapped);
        } else {
            QApplication::clipboard()->setText(change.mid(6));
            track->setFocus();
            QTest::keyClick(track, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(m_group->toolTip(), note);
        QCOMPARE(spokenDescription(m_group.get()), note);
        QCOMPARE(hintOver(hexBoxOf(*m_group)), note);
    }

    // Undo puts back the colour before the paste, which was not mapped; undoing another group's step
    // leaves the pasted colour, and its word, where they are.
    void undoTakesTheWordWithThePaste()
    {
        RgbPageFixture ui;
        ui.page.show();
        ui.page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ui.page));
        const TColor before = ui.rect_group->RGB();
        QApplication::clipboard()->setText(QStringLiteral("color(display-p3 1 0 0)"));
        QWidget *rectTrack = ui.rect_group->RedSlider()->findChild<QWidget *>(QStringLiteral("trackbar"));
        rectTrack->setFocus();
        QTest::keyClick(rectTrack, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(rrggbb(ui.rect_group->RGB()), 0xFF0B0C);
        QCOMPARE(ui.rect_group->toolTip(), MappedP3Red);

        QWidget *elliTrack = ui.elli_group->BlueSlider()->findChild<QWidget *>(QStringLiteral("trackbar"));
        elliTrack->setFocus();
        const int blue = ui.elli_group->Blue();
        QTest::keyClick(elliTrack, blue < 255 ? Qt::Key_Right : Qt::Key_Left);
        QVERIFY(ui.elli_group->Blue() != blue);
        QTest::keyClick(elliTrack, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ui.elli_group->Blue(), blue);
        QCOMPARE(rrggbb(ui.rect_group->RGB()), 0xFF0B0C);
        QCOMPARE(ui.rect_group->toolTip(), MappedP3Red);

        // With the hint on show, as where the pointer rests on the group while a key undoes the paste.
        QCOMPARE(hintOver(hexBoxOf(*ui.rect_group)), MappedP3Red);
        QTest::keyClick(elliTrack, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ui.rect_group->RGB(), before);
        QCOMPARE(ui.rect_group->toolTip(), QString());
        QTRY_VERIFY2(!QToolTip::isVisible(), qPrintable(QToolTip::text()));
        QCOMPARE(spokenDescription(ui.rect_group), QString());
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
