#include "controls/readout.h"
#include "controls/trackbar.h"
#include "controls/vlslider.h"
#include "platform/errors.h"
#include "platform/fonts.h"
#include "support/fakeservices.h"
#include "support/labelwatch.h"
#include "support/onscreen.h"
#include "support/widgetsnapshot.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QSlider>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionSlider>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <memory>

namespace {

// What an owner's handler sees at the moment it is called.
struct Seen
{
    int value;
    int previous;
    QString hex;
    QString dec;
};

// A window holding one slider and one more box to take the focus, as a form would.
struct Form
{
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    TvlSlider *slider = new TvlSlider(window.get());
    QLineEdit *other = new QLineEdit(window.get());
    QList<Seen> calls;

    Form()
    {
        window->resize(260, 100);
        other->setGeometry(20, 60, 100, 22);
        window->show();
        QApplication::setActiveWindow(window.get());
    }
    QSlider *trackBar() const { return slider->findChild<QSlider *>(QStringLiteral("trackbar")); }
    QLabel *readout(const QString &which) const
    {
        return slider->findChild<QLabel *>(which + QStringLiteral("_readout"));
    }
    QLineEdit *entry(const QString &which) const
    {
        return slider->findChild<QLineEdit *>(which + QStringLiteral("_entry"));
    }
    void record()
    {
        slider->setOnChange([this](QObject *sender) {
            QCOMPARE(sender, static_cast<QObject *>(slider));
            calls.append({slider->Value(), slider->Previous(), readout(QStringLiteral("hex"))->text(),
                          readout(QStringLiteral("dec"))->text()});
        });
    }
    void clickReadout(const QString &which) { QTest::mouseClick(readout(which), Qt::LeftButton); }
    // Opens the readout's box and types text into it.
    QLineEdit *typeInto(const QString &which, const QString &text)
    {
        clickReadout(which);
        QLineEdit *box = entry(which);
        QTest::keyClicks(box, text);
        return box;
    }
};

// Counts the resizes a widget gets.
class ResizeCount : public QObject
{
public:
    explicit ResizeCount(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

// The strip as the slider groups show it: the channel's colour, white readouts, the controls' face.
void wearGroupLook(TvlSlider &slider)
{
    platform::InstallFontSubstitutions();
    slider.setColor(QColor(204, 0, 0));
    QPalette white = slider.palette();
    white.setColor(QPalette::WindowText, Qt::white);
    slider.setPalette(white);
    slider.setFont(platform::ControlFont());
}

// Puts text on the clipboard; false where the platform keeps none.
bool clipboardHolds(const QString &text)
{
    QApplication::clipboard()->setText(text);
    return QApplication::clipboard()->text() == text;
}

} // namespace

class tst_vlSlider : public QObject
{
    Q_OBJECT

    FakeServices *m_services = nullptr;

private Q_SLOTS:
    void initTestCase() { m_services = installFakeServices(); }
    void init() { m_services->messages.clear(); }

    void gesturesAreToldFromStartToEnd_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("thumb drag") << "drag" << QStringList{"start", "end"};
        QTest::newRow("paging click") << "page" << QStringList{"start", "end"};
        QTest::newRow("two keys held") << "keys" << QStringList{"start", "end"};
        QTest::newRow("key whose release goes elsewhere") << "focus" << QStringList{"start", "end"};
        QTest::newRow("key held as the window goes inactive") << "deactivate" << QStringList{"start", "end"};
        QTest::newRow("wheel bursts")
            << "wheel" << QStringList{"start", "end", "start+", "end", "start+", "end", "start", "end"};
    }
    void gesturesAreToldFromStartToEnd()
    {
        QFETCH(QString, gesture);
        QFETCH(QStringList, told);
        Form form;
        QVERIFY(QTest::qWaitForWindowActive(form.window.get()));
        QStringList seen;
        connect(form.slider, &TvlSlider::gestureStarted, this, [&](bool continues) {
            seen << (continues ? QStringLiteral("start+") : QStringLiteral("start"));
        });
        connect(form.slider, &TvlSlider::gestureFinished, this, [&]() { seen << QStringLiteral("end"); });
        QSlider *bar = form.trackBar();
        bar->setFocus();
        form.slider->setValue(128);
        const QRect thumb = [&]() {
            QStyleOptionSlider option;
            option.initFrom(bar);
            option.orientation = bar->orientation();
            option.minimum = bar->minimum();
            option.maximum = bar->maximum();
            option.sliderPosition = bar->sliderPosition();
            option.sliderValue = bar->value();
            return bar->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, bar);
        }();
        if (gesture == QLatin1String("drag")) {
            QTest::mousePress(bar, Qt::LeftButton, {}, thumb.center());
            QTest::mouseMove(bar, thumb.center() + QPoint(20, 0));
            QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb.center() + QPoint(20, 0));
        } else if (gesture == QLatin1String("page")) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(2, bar->height() / 2));
        } else if (gesture == QLatin1String("keys")) {
            QTest::keyPress(bar, Qt::Key_Right);
            QTest::keyPress(bar, Qt::Key_Up);
            QTest::keyRelease(bar, Qt::Key_Right);
            QCOMPARE(seen, QStringList{"start"});
            QTest::keyRelease(bar, Qt::Key_Up);
        } else if (gesture == QLatin1String("focus")) {
            QTest::keyPress(bar, Qt::Key_Right);
            form.other->setFocus();
        } else if (gesture == QLatin1String("deactivate")) {
            QTest::keyPress(bar, Qt::Key_Right);
            QWidget elsewhere;
            elsewhere.show();
            elsewhere.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        } else {
            for (quint64 time : {1000, 1100, 1900, 4000}) {
                const QPointF at(bar->width() / 2.0, bar->height() / 2.0);
                QWheelEvent turn(at, bar->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                                 Qt::NoModifier, Qt::NoScrollPhase, false);
                turn.setTimestamp(time);
                QApplication::sendEvent(bar, &turn);
            }
        }
        QCOMPARE(seen, told);
    }

    void movesLeaveTheStripAsDrawnAfresh()
    {
        // Each move repaints only what it changed; the screen must still show what a full painting shows,
        // across readouts that grow ("99" to "100"), shrink and keep their width.
        Form form;
        wearGroupLook(*form.slider);
        QVERIFY(QTest::qWaitForWindowExposed(form.window.get()));
        for (int value : {5, 10, 99, 100, 255, 0, 171, 172, 128, 9, 200, 10}) {
            form.slider->setValue(value);
            QTRY_VERIFY2(shownPixels(form.window.get()) == freshPixels(form.window.get()),
                         qPrintable(QStringLiteral("at %1: %2")
                                        .arg(value)
                                        .arg(firstDifference(shownPixels(form.window.get()),
                                                             freshPixels(form.window.get())))));
        }
    }

    void groundsDrawAsTheStripBeneath_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("keyboardFocus");
        QTest::newRow("red strip") << QColor(204, 0, 0) << true << false;
        QTest::newRow("green strip") << QColor(0, 102, 0) << true << false;
        QTest::newRow("blue strip") << QColor(0, 0, 153) << true << false;
        // The bar's outline and ticks turn to the focus colour.
        QTest::newRow("blue strip, focus by Tab") << QColor(0, 0, 153) << true << true;
        QTest::newRow("disabled") << QColor(0, 0, 153) << false << false;
    }
    void groundsDrawAsTheStripBeneath()
    {
        // The bar and the readouts fill their places with the strip's colour and draw on it themselves, so
        // that a move does not repaint the strip too: every value must look as it does drawn over the
        // strip's own painting.
        QFETCH(QColor, color);
        QFETCH(bool, enabled);
        QFETCH(bool, keyboardFocus);
        Form form;
        wearGroupLook(*form.slider);
        form.slider->setColor(color);
        form.slider->setEnabled(enabled);
        auto *bar = form.slider->findChild<TTrackBar *>(QStringLiteral("trackbar"));
        const QList<TReadout *> readouts = form.slider->findChildren<TReadout *>();
        QCOMPARE(readouts.size(), 2);
        // The bar draws its focus otherwise once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(form.window.get()));
        if (keyboardFocus) {
            form.other->setFocus();
            QTest::keyClick(form.other, Qt::Key_Tab);
            QTRY_VERIFY(bar->hasFocus());
            QVERIFY(form.window->testAttribute(Qt::WA_KeyboardFocusChange));
        }
        // Over the strip, as before the grounds: the strip paints beneath them.
        const auto drawnOver = [&]() {
            bar->setGround({});
            for (TReadout *readout : readouts)
                readout->setGround({});
            const QImage over = form.slider->grab().toImage();
            bar->setGround(color);
            for (TReadout *readout : readouts)
                readout->setGround(color);
            return over;
        };
        // From the first painting on: the style's own single call drew a look's first ticks in another
        // colour than its later ones.
        for (int value = 0; value <= 255; ++value) {
            form.slider->setValue(value);
            QVERIFY(bar->testAttribute(Qt::WA_OpaquePaintEvent));
            const QImage grounded = form.slider->grab().toImage();
            const QImage over = drawnOver();
            QVERIFY2(grounded == over,
                     qPrintable(QStringLiteral("at %1: %2").arg(value).arg(firstDifference(grounded, over))));
        }
    }

    void groundsGiveWayWhereTheStripShowsMore_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("translucent colour") << "translucent";
        QTest::newRow("caption shows") << "caption";
        QTest::newRow("strip too low for the bar") << "low";
    }
    void groundsGiveWayWhereTheStripShowsMore()
    {
        // Where the strip draws more than its colour beneath a child, the child must not cover it.
        QFETCH(QString, change);
        Form form;
        wearGroupLook(*form.slider);
        auto *bar = form.slider->findChild<TTrackBar *>(QStringLiteral("trackbar"));
        QVERIFY(bar->testAttribute(Qt::WA_OpaquePaintEvent));
        if (change == QLatin1String("translucent"))
            form.slider->setColor(QColor(204, 0, 0, 128));
        else if (change == QLatin1String("caption"))
            form.slider->setCaption(QStringLiteral("Red"));
        else
            form.slider->resize(200, 20);
        QVERIFY(!bar->testAttribute(Qt::WA_OpaquePaintEvent));
        if (change != QLatin1String("low")) {
            for (TReadout *readout : form.slider->findChildren<TReadout *>())
                QVERIFY(!readout->testAttribute(Qt::WA_OpaquePaintEvent));
        }
        QTRY_VERIFY2(
            shownPixels(form.window.get()) == freshPixels(form.window.get()),
            qPrintable(firstDifference(shownPixels(form.window.get()), freshPixels(form.window.get()))));
    }

    void readoutResizesOnlyWhenItsWidthChanges_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("10 to 11") << 10 << 11;
        QTest::newRow("99 to 100") << 99 << 100;
        QTest::newRow("100 to 99") << 100 << 99;
        QTest::newRow("9 to 10") << 9 << 10;
        QTest::newRow("170 to 171, hex AA to AB") << 170 << 171;
        QTest::newRow("175 to 176, hex AF to B0") << 175 << 176;
        QTest::newRow("127 to 128, hex 7F to 80") << 127 << 128;
    }

    void readoutResizesOnlyWhenItsWidthChanges()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        Form form;
        wearGroupLook(*form.slider);
        form.slider->setValue(from);
        const QList<QLabel *> readouts{form.readout(QStringLiteral("hex")),
                                       form.readout(QStringLiteral("dec"))};
        // What a text asks for, measured by a plain label in the readouts' face.
        QLabel plain;
        plain.setFont(readouts.first()->font());
        const auto fitted = [&plain](const QString &text) {
            plain.setText(text);
            return plain.sizeHint();
        };
        QList<QSize> before;
        std::vector<std::unique_ptr<ResizeCount>> resizes;
        for (QLabel *readout : readouts) {
            QCOMPARE(readout->size(), fitted(readout->text()));
            before.append(readout->size());
            resizes.push_back(std::make_unique<ResizeCount>(readout));
        }
        form.slider->setValue(to);
        for (int i = 0; i < readouts.size(); ++i) {
            const QSize after = fitted(readouts[i]->text());
            QCOMPARE(readouts[i]->size(), after);
            QCOMPARE(resizes[std::size_t(i)]->count, after == before[i] ? 0 : 1);
        }
    }

    void newSlider()
    {
        Form form;
        TvlSlider &s = *form.slider;
        QCOMPARE(s.Value(), 128);
        QCOMPARE(s.HexValue(), QStringLiteral("80"));
        QCOMPARE(s.Previous(), 128);
        QCOMPARE(s.StepSize(), 1);
        QCOMPARE(s.JumpSize(), 16);
        QVERIFY(bool(s.OnChange()));
        QCOMPARE(form.readout(QStringLiteral("hex"))->text(), QStringLiteral("80"));
        QCOMPARE(form.readout(QStringLiteral("dec"))->text(), QStringLiteral("128"));
        QCOMPARE(s.size(), QSize(200, 30));
        for (const QLineEdit *box : s.findChildren<QLineEdit *>())
            QVERIFY(!box->isVisible());
        QCOMPARE(form.trackBar()->minimum(), 0);
        QCOMPARE(form.trackBar()->maximum(), 255);
    }

    void valueWrites_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("write");
        QTest::addColumn<int>("expected");
        QTest::newRow("40 from 128") << 128 << 40 << 40;
        QTest::newRow("300 clamps to 255") << 128 << 300 << 255;
        QTest::newRow("-5 clamps to 0") << 128 << -5 << 0;
        QTest::newRow("300 at the top moves nothing") << 255 << 300 << 255;
        QTest::newRow("-5 at the bottom moves nothing") << 0 << -5 << 0;
        QTest::newRow("the value already there") << 128 << 128 << 128;
    }
    void valueWrites()
    {
        QFETCH(int, start);
        QFETCH(int, write);
        QFETCH(int, expected);
        Form form;
        form.slider->setValue(start);
        form.record();
        form.slider->setValue(write);
        QCOMPARE(form.slider->Value(), expected);
        if (expected == start) {
            QVERIFY(form.calls.isEmpty());
            return;
        }
        QCOMPARE(form.calls.size(), 1);
        const Seen &seen = form.calls.front();
        QCOMPARE(seen.value, expected);
        QCOMPARE(seen.previous, start);
        QCOMPARE(seen.hex, QStringLiteral("%1").arg(expected, 2, 16, QLatin1Char('0')).toUpper());
        QCOMPARE(seen.dec, QString::number(expected));
        // An owner's handler replaces the default one, so Previous keeps the value shown before.
        QCOMPARE(form.slider->Previous(), start);
    }

    void defaultHandlerCatchesPreviousUp()
    {
        Form form;
        form.slider->setValue(40);
        QCOMPARE(form.slider->Previous(), 40);
        QCOMPARE(form.readout(QStringLiteral("hex"))->text(), QStringLiteral("28"));
        QCOMPARE(form.readout(QStringLiteral("dec"))->text(), QStringLiteral("40"));
    }

    void unassignedHandler()
    {
        Form form;
        form.slider->setOnChange({});
        form.slider->setValue(40);
        QCOMPARE(form.slider->Value(), 40);
        QCOMPARE(form.slider->Previous(), 128);
        QCOMPARE(form.readout(QStringLiteral("dec"))->text(), QStringLiteral("40"));
    }

    void hexValueReads_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("hex");
        QTest::newRow("0") << 0 << QStringLiteral("00");
        QTest::newRow("10 keeps its zero") << 10 << QStringLiteral("0A");
        QTest::newRow("171 upper case") << 171 << QStringLiteral("AB");
        QTest::newRow("255") << 255 << QStringLiteral("FF");
    }
    void hexValueReads()
    {
        QFETCH(int, value);
        QFETCH(QString, hex);
        TvlSlider slider;
        slider.setValue(value);
        QCOMPARE(slider.HexValue(), hex);
    }

    void hexValueWrites_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected"); // -1: refused
        QTest::newRow("C8") << QStringLiteral("C8") << 200;
        QTest::newRow("lower case c8") << QStringLiteral("c8") << 200;
        QTest::newRow("one digit") << QStringLiteral("7") << 7;
        QTest::newRow("1FF clamps") << QStringLiteral("1FF") << 255;
        QTest::newRow("ten digits clamp") << QStringLiteral("FFFFFFFFFF") << 255;
        QTest::newRow("the value already there") << QStringLiteral("80") << 128;
        QTest::newRow("empty") << QString() << -1;
        QTest::newRow("ZZ") << QStringLiteral("ZZ") << -1;
        QTest::newRow("1G") << QStringLiteral("1G") << -1;
        QTest::newRow("leading blank") << QStringLiteral(" 1") << -1;
        QTest::newRow("sign") << QStringLiteral("-1") << -1;
        QTest::newRow("prefix") << QStringLiteral("$10") << -1;
    }
    void hexValueWrites()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        Form form;
        form.record();
        if (expected < 0) {
            try {
                form.slider->setHexValue(text);
                QFAIL("no conversion error");
            } catch (const platform::EConvertError &error) {
                QCOMPARE(error.message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
            }
            QCOMPARE(form.slider->Value(), 128);
            QVERIFY(form.calls.isEmpty());
            return;
        }
        form.slider->setHexValue(text);
        QCOMPARE(form.slider->Value(), expected);
        QCOMPARE(form.calls.size(), expected == 128 ? 0 : 1);
    }

    void keys_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("jump");
        QTest::addColumn<int>("expected");
        QTest::newRow("Left") << 128 << int(Qt::Key_Left) << 1 << 16 << 127;
        QTest::newRow("Up moves down") << 128 << int(Qt::Key_Up) << 1 << 16 << 127;
        QTest::newRow("Right") << 128 << int(Qt::Key_Right) << 1 << 16 << 129;
        QTest::newRow("Down moves up") << 128 << int(Qt::Key_Down) << 1 << 16 << 129;
        QTest::newRow("Page Up moves down") << 128 << int(Qt::Key_PageUp) << 1 << 16 << 112;
        QTest::newRow("Page Down moves up") << 128 << int(Qt::Key_PageDown) << 1 << 16 << 144;
        QTest::newRow("Home") << 128 << int(Qt::Key_Home) << 1 << 16 << 0;
        QTest::newRow("End") << 128 << int(Qt::Key_End) << 1 << 16 << 255;
        QTest::newRow("StepSize 5") << 128 << int(Qt::Key_Right) << 5 << 16 << 133;
        QTest::newRow("JumpSize 32") << 128 << int(Qt::Key_PageUp) << 1 << 32 << 96;
        QTest::newRow("Page Down near the top clamps") << 250 << int(Qt::Key_PageDown) << 1 << 16 << 255;
        QTest::newRow("Left at 0 still reports") << 0 << int(Qt::Key_Left) << 1 << 16 << 0;
        QTest::newRow("Home at 0 still reports") << 0 << int(Qt::Key_Home) << 1 << 16 << 0;
        QTest::newRow("End at 255 still reports") << 255 << int(Qt::Key_End) << 1 << 16 << 255;
        QTest::newRow("Down at 255 still reports") << 255 << int(Qt::Key_Down) << 1 << 16 << 255;
    }
    void keys()
    {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, step);
        QFETCH(int, jump);
        QFETCH(int, expected);
        Form form;
        form.slider->setValue(start);
        form.slider->setStepSize(step);
        form.slider->setJumpSize(jump);
        QCOMPARE(form.slider->StepSize(), step);
        QCOMPARE(form.slider->JumpSize(), jump);
        form.record();
        LabelWatch hexShown(form.readout(QStringLiteral("hex")));
        LabelWatch decShown(form.readout(QStringLiteral("dec")));
        QTest::keyClick(form.trackBar(), Qt::Key(key));
        QCOMPARE(form.slider->Value(), expected);
        // The press, then the release that ends it without a move.
        QCOMPARE(form.calls.size(), 2);
        QCOMPARE(form.calls.front().value, expected);
        // The step is Value minus Previous, zero when nothing moved.
        QCOMPARE(form.calls.front().previous, start);
        QCOMPARE(form.calls.back().value, expected);
        QCOMPARE(form.calls.back().previous, expected);
        const int rewrites = expected == start ? 0 : 1;
        QCOMPARE(hexShown.changes(), rewrites);
        QCOMPARE(decShown.changes(), rewrites);
    }

    void clickBesideTheThumb_data()
    {
        QTest::addColumn<bool>("leftOfThumb");
        QTest::addColumn<int>("expected");
        QTest::newRow("left of the thumb") << true << 128 - 16;
        QTest::newRow("right of the thumb") << false << 128 + 16;
    }
    void clickBesideTheThumb()
    {
        QFETCH(bool, leftOfThumb);
        QFETCH(int, expected);
        Form form;
        form.record();
        QSlider *bar = form.trackBar();
        const QPoint at(leftOfThumb ? 3 : bar->width() - 3, bar->height() / 2);
        QTest::mouseClick(bar, Qt::LeftButton, {}, at);
        QCOMPARE(form.slider->Value(), expected);
        // The page, then the release that ends the paging without a move.
        QCOMPARE(form.calls.size(), 2);
        QCOMPARE(form.calls.front().previous, 128);
        QCOMPARE(form.calls.back().value, expected);
        QCOMPARE(form.calls.back().previous, expected);
    }

    void holdingBesideTheThumbPagesUpToThePressPoint_data()
    {
        QTest::addColumn<int>("jump");
        QTest::addColumn<bool>("leftOfThumb");
        QTest::newRow("narrow pages, right") << 16 << false;
        QTest::newRow("narrow pages, left") << 16 << true;
        // Wider than the thumb: a page can carry it past the press point.
        QTest::newRow("wide pages, right") << 40 << false;
        QTest::newRow("wide pages, left") << 40 << true;
    }
    void holdingBesideTheThumbPagesUpToThePressPoint()
    {
        QFETCH(int, jump);
        QFETCH(bool, leftOfThumb);
        Form form;
        form.slider->setJumpSize(jump);
        form.record();
        QSlider *bar = form.trackBar();
        const QPoint at(bar->width() / 2 + (leftOfThumb ? -45 : 45), bar->height() / 2);
        const auto thumbReachedPress = [bar, at, leftOfThumb]() {
            QStyleOptionSlider option;
            option.initFrom(bar);
            option.orientation = Qt::Horizontal;
            option.minimum = bar->minimum();
            option.maximum = bar->maximum();
            option.sliderPosition = option.sliderValue = bar->value();
            const QRect thumb =
                bar->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, bar);
            return leftOfThumb ? thumb.left() <= at.x() : thumb.right() >= at.x();
        };
        QTest::mousePress(bar, Qt::LeftButton, {}, at);
        // Once the thumb covers the press point the repeats stop moving it.
        QTRY_VERIFY_WITH_TIMEOUT(thumbReachedPress(), 10000);
        const int held = form.slider->Value();
        QTest::mouseRelease(bar, Qt::LeftButton, {}, at);

        QVERIFY(form.calls.size() >= 3);
        const int direction = leftOfThumb ? -1 : 1;
        for (qsizetype i = 0; i + 1 < form.calls.size(); ++i) {
            const Seen &call = form.calls.at(i);
            QCOMPARE(call.value - call.previous, direction * jump);
        }
        QCOMPARE(form.calls.back().value, held);
        QCOMPARE(form.calls.back().previous, held);
        QCOMPARE(form.slider->Value(), held);
        // The thumb stopped on the press point or at most one page beyond it, never back behind it.
        QVERIFY2(thumbReachedPress(), qPrintable(QString::number(held)));
    }

    void autoRepeatEndsOnceOnTheRealRelease()
    {
        Form form;
        form.record();
        QSlider *bar = form.trackBar();
        QTest::sendKeyEvent(QTest::KeyAction::Press, bar, Qt::Key_Right, QString(), {});
        for (int i = 0; i < 3; ++i) {
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(bar, &release);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(bar, &press);
        }
        QCOMPARE(form.calls.size(), 4);
        QTest::sendKeyEvent(QTest::KeyAction::Release, bar, Qt::Key_Right, QString(), {});
        QCOMPARE(form.slider->Value(), 132);
        QCOMPARE(form.calls.size(), 5);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(form.calls.at(i).value - form.calls.at(i).previous, 1);
        QCOMPARE(form.calls.back().previous, 132);
    }

    void wheelStepsLikeTheArrowKeys_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("expected");
        QTest::newRow("away from the user, as Up") << 120 << 127;
        QTest::newRow("towards the user, as Down") << -120 << 129;
        QTest::newRow("two notches at once") << 240 << 126;
        QTest::newRow("half a notch waits") << 60 << 128;
    }
    void wheelStepsLikeTheArrowKeys()
    {
        QFETCH(int, delta);
        QFETCH(int, expected);
        Form form;
        form.record();
        QSlider *bar = form.trackBar();
        const QPointF at(bar->width() / 2.0, bar->height() / 2.0);
        QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &wheel);
        QCOMPARE(form.slider->Value(), expected);
        // Each notch is a move and the notification that ends it.
        const int notches = std::abs(delta) / 120;
        QCOMPARE(form.calls.size(), 2 * notches);
        if (notches > 0)
            QCOMPARE(form.calls.back().previous, expected);
    }

    void dragReportsEachMoveAndTheEnd()
    {
        Form form;
        form.record();
        QSlider *bar = form.trackBar();
        const QPoint thumb(bar->width() / 2, bar->height() / 2);
        QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
        QCOMPARE(form.slider->Value(), 128);
        QTest::mouseMove(bar, thumb + QPoint(10, 0));
        QTest::mouseMove(bar, thumb + QPoint(20, 0));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb + QPoint(20, 0));
        const int end = form.slider->Value();
        QVERIFY(end > 128);
        QCOMPARE(form.calls.size(), 3);
        QVERIFY(form.calls.at(0).value > 128);
        QCOMPARE(form.calls.at(0).previous, 128);
        QCOMPARE(form.calls.at(1).previous, form.calls.at(0).value);
        QCOMPARE(form.calls.at(1).value, end);
        // The end of the drag moves nothing: Previous equals Value.
        QCOMPARE(form.calls.at(2).value, end);
        QCOMPARE(form.calls.at(2).previous, end);
    }

    void entries_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("message");
        const QString hex = QStringLiteral("hex");
        const QString dec = QStringLiteral("dec");
        QTest::newRow("hex c8") << hex << "c8"
                                << "C8" << 200 << false;
        QTest::newRow("hex A") << hex << "A"
                               << "A_" << 10 << false;
        QTest::newRow("hex empty") << hex << ""
                                   << "__" << 0 << false;
        QTest::newRow("hex ZZ reads as the top") << hex << "ZZ"
                                                 << "ZZ" << 255 << false;
        QTest::newRow("hex refuses a sign") << hex << "-1"
                                            << "1_" << 1 << false;
        QTest::newRow("hex refuses a leading blank") << hex << " 7"
                                                     << "7_" << 7 << false;
        QTest::newRow("hex holds two") << hex << "ABC"
                                       << "AB" << 171 << false;
        // A typed blank leaves its optional position empty.
        QTest::newRow("hex trailing blank") << hex << "F "
                                            << "F_" << 15 << false;
        QTest::newRow("dec 999 clamps") << dec << "999"
                                        << "999" << 255 << false;
        QTest::newRow("dec 7") << dec << "7"
                               << "7__" << 7 << false;
        QTest::newRow("dec empty") << dec << ""
                                   << "___" << 0 << false;
        QTest::newRow("dec leading blank") << dec << " 42"
                                           << "_42" << 42 << false;
        QTest::newRow("dec refuses letters") << dec << "a5"
                                             << "5__" << 5 << false;
        QTest::newRow("dec 128 moves nothing") << dec << "128"
                                               << "128" << 128 << false;
        QTest::newRow("dec blank between digits") << dec << "1 2"
                                                  << "1_2" << 128 << true;
    }
    void entries()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, expected);
        QFETCH(bool, message);
        Form form;
        QVERIFY(QTest::qWaitForWindowActive(form.window.get()));
        form.record();
        form.clickReadout(box);
        QLineEdit *entry = form.entry(box);
        QVERIFY(entry->isVisible());
        QVERIFY(entry->hasFocus());
        QCOMPARE(entry->selectedText(), entry->displayText());
        QTest::keyClicks(entry, typed);
        QCOMPARE(entry->displayText(), shown);
        QTest::keyClick(entry, Qt::Key_Return);
        QCOMPARE(form.slider->Value(), expected);
        QCOMPARE(form.calls.size(), expected == 128 ? 0 : 1);
        if (!form.calls.isEmpty())
            QCOMPARE(form.calls.front().previous, 128);
        QCOMPARE(form.readout(QStringLiteral("dec"))->text(), QString::number(expected));
        QVERIFY(!entry->isVisible());
        QVERIFY(form.trackBar()->hasFocus());
        QCOMPARE(m_services->messages.size(), message ? 1 : 0);
        if (message) {
            const platform::MessageRequest &box = m_services->messages.front();
            QCOMPARE(box.caption, QStringLiteral("Information"));
            QCOMPARE(box.text, QStringLiteral("Please enter an integer value between 0 and 255."));
            QCOMPARE(box.icon, platform::MessageIcon::Information);
            QCOMPARE(box.buttons, platform::MessageButtons::Ok);
            QCOMPARE(form.slider->Previous(), 128);
        }
    }

    void leavingDiscardsAndKeepsTheText()
    {
        Form form;
        QVERIFY(QTest::qWaitForWindowActive(form.window.get()));
        form.record();
        form.clickReadout(QStringLiteral("hex"));
        QLineEdit *entry = form.entry(QStringLiteral("hex"));
        QCOMPARE(entry->displayText(), QStringLiteral("__"));
        QTest::keyClicks(entry, QStringLiteral("c8"));
        QTest::mouseClick(form.other, Qt::LeftButton);
        QVERIFY(!entry->isVisible());
        QCOMPARE(form.slider->Value(), 128);
        QVERIFY(form.calls.isEmpty());
        form.clickReadout(QStringLiteral("hex"));
        QVERIFY(entry->hasFocus());
        QCOMPARE(entry->displayText(), QStringLiteral("C8"));
        QCOMPARE(entry->selectedText(), QStringLiteral("C8"));
        QTest::keyClick(entry, Qt::Key_Escape);
        QVERIFY(!entry->isVisible());
        QVERIFY(form.trackBar()->hasFocus());
        QCOMPARE(form.slider->Value(), 128);
    }

    void openingOneBoxClosesTheOther()
    {
        Form form;
        QVERIFY(QTest::qWaitForWindowActive(form.window.get()));
        form.clickReadout(QStringLiteral("hex"));
        QTest::keyClicks(form.entry(QStringLiteral("hex")), QStringLiteral("FF"));
        form.clickReadout(QStringLiteral("dec"));
        QVERIFY(!form.entry(QStringLiteral("hex"))->isVisible());
        QVERIFY(form.entry(QStringLiteral("dec"))->hasFocus());
        QCOMPARE(form.slider->Value(), 128);
    }

    void editingKeepsTheMask()
    {
        Form form;
        QVERIFY(QTest::qWaitForWindowActive(form.window.get()));
        form.clickReadout(QStringLiteral("dec"));
        QLineEdit *entry = form.entry(QStringLiteral("dec"));
        QTest::keyClicks(entry, QStringLiteral("123"));
        QTest::keyClick(entry, Qt::Key_Backspace);
        QCOMPARE(entry->displayText(), QStringLiteral("12_"));
        QTest::keyClick(entry, Qt::Key_Home);
        QTest::keyClick(entry, Qt::Key_Delete);
        QCOMPARE(entry->displayText(), QStringLiteral("_2_"));
        // A word deletion of the box's own would shorten the text: the mask refuses it.
        QTest::keyClick(entry, Qt::Key_End);
        QTest::keyClick(entry, Qt::Key_Backspace, Qt::ControlModifier);
        QCOMPARE(entry->displayText().size(), 3);
        QApplication::clipboard()->setText(QStringLiteral("9x9"));
        if (QApplication::clipboard()->text() != QStringLiteral("9x9"))
            QSKIP("no clipboard on this platform");
        entry->selectAll();
        QTest::keySequence(entry, QKeySequence::Paste);
        QCOMPARE(entry->displayText(), QStringLiteral("99_"));
        QTest::keyClick(entry, Qt::Key_Return);
        QCOMPARE(form.slider->Value(), 99);
    }

    void cutKeys_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("Shift+Delete") << QKeySequence(Qt::SHIFT | Qt::Key_Delete);
    }
    void cutKeys()
    {
        QFETCH(QKeySequence, keys);
        Form form;
        QVERIFY(QTest::qWaitForWindowActive(form.window.get()));
        QLineEdit *entry = form.typeInto(QStringLiteral("dec"), QStringLiteral("123"));
        if (!clipboardHolds(QStringLiteral("none")))
            QSKIP("no clipboard on this platform");
        entry->setSelection(1, 2);
        QTest::keySequence(entry, keys);
        QCOMPARE(entry->displayText(), QStringLiteral("1__"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("23"));
    }

    void contextMenuCutsWithoutTheExitShortcut()
    {
        Form form;
        QVERIFY(QTest::qWaitForWindowActive(form.window.get()));
        QLineEdit *entry = form.typeInto(QStringLiteral("dec"), QStringLiteral("123"));
        if (!clipboardHolds(QStringLiteral("none")))
            QSKIP("no clipboard on this platform");
        entry->setSelection(0, 2);
        const QPoint at = entry->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, entry->mapToGlobal(at));
        QApplication::sendEvent(entry, &request);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction *cut = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Cut")))
                cut = action;
        }
        QVERIFY(cut);
        // Ctrl+X closes the program; the menu names the cut that reaches the box.
        const QString exitKeys = QKeySequence(Qt::CTRL | Qt::Key_X).toString(QKeySequence::NativeText);
        QVERIFY2(!cut->text().contains(exitKeys), qPrintable(cut->text()));
        QVERIFY2(cut->shortcut() != QKeySequence(Qt::CTRL | Qt::Key_X), qPrintable(cut->text()));
        const QString cutKeys = QKeySequence(Qt::SHIFT | Qt::Key_Delete).toString(QKeySequence::NativeText);
        QVERIFY2(cut->text().contains(cutKeys) || cut->shortcut() == QKeySequence(Qt::SHIFT | Qt::Key_Delete),
                 qPrintable(cut->text()));
        QVERIFY(cut->isEnabled());
        cut->trigger();
        menu->close();
        QCOMPARE(entry->displayText(), QStringLiteral("__3"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("12"));
    }

    void accessibleNamesAndValue()
    {
        Form form;
        form.slider->setChannelName(QStringLiteral("Red"));
        form.slider->setValue(40);
        QCOMPARE(form.trackBar()->accessibleName(), QStringLiteral("Red"));
        QCOMPARE(form.readout(QStringLiteral("hex"))->accessibleName(), QStringLiteral("Red hex 28"));
        QCOMPARE(form.readout(QStringLiteral("dec"))->accessibleName(), QStringLiteral("Red decimal 40"));
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(form.trackBar());
        QVERIFY(bar && bar->valueInterface());
        QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Red"));
        QCOMPARE(bar->valueInterface()->currentValue().toInt(), 40);
    }

    // Boxes built on the first click are the boxes built with the slider: placed by its size, named after its
    // channel, in its font and colours, and in the Tab order at their place among its children.
    void entriesOpenedLateAsIfBuiltFirst_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("named, grown") << "Red" << QSize(230, 40);
        QTest::newRow("named, laid out size") << "Green" << QSize(200, 30);
        QTest::newRow("unnamed, grown") << QString() << QSize(215, 36);
    }
    void entriesOpenedLateAsIfBuiltFirst()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const auto setUp = [&](Form &form) {
            if (!name.isNull())
                form.slider->setChannelName(name);
            form.slider->resize(size);
        };
        const auto openAndClose = [](Form &form) {
            for (const QString &which : {QStringLiteral("hex"), QStringLiteral("dec")}) {
                form.clickReadout(which);
                QVERIFY(form.entry(which)->hasFocus());
                QTest::keyClick(form.entry(which), Qt::Key_Escape);
            }
        };
        // A steady text cursor, so that the open box is drawn alike whenever it is grabbed.
        const int flash = QGuiApplication::styleHints()->cursorFlashTime();
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        const auto restore =
            qScopeGuard([flash]() { QGuiApplication::styleHints()->setCursorFlashTime(flash); });
        QImage pictures[2];
        QStringList snapshots[2];
        for (int i = 0; i < 2; ++i) {
            Form form;
            QVERIFY(QTest::qWaitForWindowActive(form.window.get()));
            if (i == 0) {
                openAndClose(form);
                setUp(form);
            } else {
                setUp(form);
                openAndClose(form);
            }
            snapshots[i] = widgetSnapshot(form.slider);
            form.clickReadout(QStringLiteral("hex"));
            // The pointer rests where it hovers over nothing, so that both are drawn alike.
            QTest::mouseMove(form.window.get(), QPoint(255, 95));
            pictures[i] = form.window->grab().toImage();
            // From an open box Tab goes on to what follows the slider, as from a box built with it.
            QTest::keyClick(form.entry(QStringLiteral("hex")), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), form.other);
            QCOMPARE(form.entry(QStringLiteral("hex"))->geometry(),
                     QRect(150, 5, 20, 20).adjusted(0, 0, size.width() - 200, size.height() - 30));
            QCOMPARE(form.entry(QStringLiteral("dec"))->geometry(),
                     QRect(170, 5, 25, 20).adjusted(0, 0, size.width() - 200, size.height() - 30));
            QCOMPARE(form.entry(QStringLiteral("dec"))->accessibleName(),
                     name.isNull() ? QString() : name + QStringLiteral(" decimal entry"));
        }
        QVERIFY2(snapshots[1] == snapshots[0], qPrintable(firstDifference(snapshots[1], snapshots[0])));
        QCOMPARE(pictures[1], pictures[0]);
    }

    void handlerErrors()
    {
        Form form;
        form.slider->setOnChange(
            [](QObject *) { throw platform::Exception(QStringLiteral("Handler failed")); });
        // From code, the error goes to the caller, after the readouts show the new value.
        QVERIFY_THROWS_EXCEPTION(platform::Exception, form.slider->setValue(40));
        QCOMPARE(form.slider->Value(), 40);
        QCOMPARE(form.readout(QStringLiteral("dec"))->text(), QStringLiteral("40"));
        QVERIFY(m_services->messages.isEmpty());
        // From the user, it is shown, and the slider goes on working.
        QTest::keyClick(form.trackBar(), Qt::Key_Right);
        QTest::keyClick(form.trackBar(), Qt::Key_Right);
        QCOMPARE(form.slider->Value(), 42);
        // Each key's press and its release reach the handler.
        QCOMPARE(m_services->messages.size(), 4);
        QCOMPARE(m_services->messages.front().icon, platform::MessageIcon::Error);
        QCOMPARE(m_services->messages.front().text, QStringLiteral("Handler failed."));
    }
};

QTEST_MAIN(tst_vlSlider)
#include "tst_vlslider.moc"
