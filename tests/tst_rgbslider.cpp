#include "controls/rgbslider.h"
#include "controls/vlslider.h"
#include "platform/errors.h"
#include "platform/fonts.h"
#include "support/fakeservices.h"
#include "support/onscreen.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSlider>
#include <QTest>
#include <memory>

namespace {

QString rgbText(const TRGBSlider &group)
{
    return QStringLiteral("%1 %2 %3").arg(group.Red()).arg(group.Green()).arg(group.Blue());
}

// A group with a recording handler: each call notes the channels and what the hex box showed.
struct Recorded
{
    std::unique_ptr<TRGBSlider> group = std::make_unique<TRGBSlider>();
    QStringList calls;
    QStringList boxTexts;

    QLineEdit *box() const { return group->findChild<QLineEdit *>(QStringLiteral("hex_string")); }
    void start(int red, int green, int blue, TCheckBoxState grouped)
    {
        group->setOnChange({});
        group->setGrouped(cbUnchecked);
        group->setRGB(TColor::fromRgb(red, green, blue));
        group->setGrouped(grouped);
        group->setOnChange([this](QObject *sender) {
            QCOMPARE(sender, static_cast<QObject *>(group.get()));
            calls.append(rgbText(*group));
            boxTexts.append(box()->text());
        });
    }
};

} // namespace

class tst_RGBSlider : public QObject
{
    Q_OBJECT

    FakeServices *m_services = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        m_services = installFakeServices();
        platform::InstallFontSubstitutions();
    }

    void topRowStandsOnOneLine()
    {
        // In the pages' font the box is as laid out, and its value sits level with the captions beside it.
        TRGBSlider group;
        group.setFont(platform::ControlFont());
        group.HexString();
        auto *box = group.findChild<QLineEdit *>(QStringLiteral("hex_string"));
        QCOMPARE(box->geometry().topLeft(), QPoint(85, 12));
        QCOMPARE(box->width(), 70);
        // Its height follows its font: the value fits, and the box is no taller than the 15 laid out.
        QVERIFY2(box->height() >= box->fontMetrics().height() && box->height() <= 15,
                 qPrintable(QString::number(box->height())));
        QLabel *hex = nullptr;
        for (QLabel *label : group.findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (label->text() == QLatin1String("Hex"))
                hex = label;
        }
        QVERIFY(hex);
        QVERIFY2(qAbs(box->geometry().center().y() - hex->geometry().center().y()) <= 1,
                 qPrintable(QStringLiteral("box %1, caption %2")
                                .arg(box->geometry().center().y())
                                .arg(hex->geometry().center().y())));
    }

    void newGroup()
    {
        TRGBSlider group;
        QCOMPARE(rgbText(group), QStringLiteral("128 128 128"));
        QCOMPARE(group.RGB(), TColor(0x808080));
        QCOMPARE(group.LangType(), langHTML);
        QCOMPARE(group.Grouped(), cbUnchecked);
        QVERIFY(!group.OnChange());
        QCOMPARE(group.size(), QSize(220, 140));
        auto *box = group.findChild<QLineEdit *>(QStringLiteral("hex_string"));
        QVERIFY(box->isReadOnly());
        QVERIFY(box->text().isEmpty());
        QCOMPARE(group.HexString(), QStringLiteral("#808080"));
        QCOMPARE(box->text(), QStringLiteral("#808080"));
        QCOMPARE(group.RedSlider()->accessibleName(), QStringLiteral("Red"));
        QCOMPARE(group.GreenSlider()->accessibleName(), QStringLiteral("Green"));
        QCOMPARE(group.BlueSlider()->accessibleName(), QStringLiteral("Blue"));
        QCOMPARE(group.BlueSlider()->findChild<QSlider *>()->accessibleName(), QStringLiteral("Blue"));
    }

    void notations_data()
    {
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("HTML") << 200 << 100 << 50 << int(langHTML) << "#C86432";
        QTest::newRow("Java") << 200 << 100 << 50 << int(langJava) << "0xC86432";
        QTest::newRow("C") << 200 << 100 << 50 << int(langC) << "0x3264C8";
        QTest::newRow("VB") << 200 << 100 << 50 << int(langVB) << "&H3264C8&";
        QTest::newRow("Pascal") << 200 << 100 << 50 << int(langPascal) << "$003264C8";
        QTest::newRow("black HTML") << 0 << 0 << 0 << int(langHTML) << "#000000";
        QTest::newRow("black Java") << 0 << 0 << 0 << int(langJava) << "0x000000";
        QTest::newRow("black C") << 0 << 0 << 0 << int(langC) << "0x000000";
        QTest::newRow("black VB") << 0 << 0 << 0 << int(langVB) << "&H000000&";
        QTest::newRow("black Pascal") << 0 << 0 << 0 << int(langPascal) << "$00000000";
        QTest::newRow("0x0A32C8 Pascal") << 200 << 50 << 10 << int(langPascal) << "$000A32C8";
        QTest::newRow("leading zeros C") << 1 << 2 << 3 << int(langC) << "0x030201";
    }
    void notations()
    {
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QFETCH(int, language);
        QFETCH(QString, text);
        TRGBSlider group;
        group.setRed(red);
        group.setGreen(green);
        group.setBlue(blue);
        group.setLangType(TLanguage(language));
        QCOMPARE(group.HexString(), text);
    }

    void rgbReadsBytes()
    {
        TRGBSlider group;
        group.setRed(1);
        group.setGreen(2);
        group.setBlue(3);
        QCOMPARE(group.RGB(), TColor(0x030201));
    }

    void writes_data()
    {
        QTest::addColumn<int>("grouped");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<int>("write");
        QTest::addColumn<QStringList>("calls");
        const auto row = [](const char *name, TCheckBoxState grouped, const char *start, const char *channel,
                            int write, const QStringList &calls) {
            QTest::newRow(name) << int(grouped) << QString::fromLatin1(start) << QString::fromLatin1(channel)
                                << write << calls;
        };
        // Free.
        row("Red 300 clamps", cbUnchecked, "128 128 128", "red", 300, {"255 128 128"});
        row("Green -5 clamps", cbUnchecked, "128 128 128", "green", -5, {"128 0 128"});
        row("Blue already there", cbUnchecked, "128 128 128", "blue", 128, {});
        row("grayed does not couple", cbGrayed, "100 100 100", "red", 110, {"110 100 100"});
        row("RGB 0x0A32C8", cbUnchecked, "128 128 128", "rgb", 0x0A32C8,
            {"200 128 128", "200 50 128", "200 50 10"});
        row("RGB system colour for window text", cbUnchecked, "128 128 128", "rgb", clWindowText.value(),
            {"0 128 128", "0 0 128", "0 0 0"});
        row("RGB the colour already there", cbUnchecked, "1 2 3", "rgb", 0x030201, {});
        // Coupled: the moved channel's handler runs last, after the nested ones.
        row("red 128 to 133", cbChecked, "128 128 128", "red", 133,
            {"133 133 128", "133 133 133", "133 133 133"});
        row("green moves red then blue", cbChecked, "100 100 100", "green", 110,
            {"110 110 100", "110 110 110", "110 110 110"});
        row("blue moves green then red", cbChecked, "100 100 100", "blue", 90,
            {"100 90 90", "90 90 90", "90 90 90"});
        row("drift: red stops at 255", cbChecked, "250 100 100", "green", 120,
            {"255 120 100", "255 120 120", "255 120 120"});
        row("drift: and comes back 20 lower", cbChecked, "255 120 120", "green", 100,
            {"235 100 120", "235 100 100", "235 100 100"});
        row("channels already at the end do not run", cbChecked, "255 100 255", "green", 120,
            {"255 120 255"});
        row("RGB 0x0A32C8 coupled ends grey", cbChecked, "128 128 128", "rgb", 0x0A32C8,
            {"200 200 128", "200 200 200", "200 200 200", "50 50 200", "50 50 50", "50 50 50", "50 10 10",
             "10 10 10", "10 10 10"});
    }
    void writes()
    {
        QFETCH(int, grouped);
        QFETCH(QString, start);
        QFETCH(QString, channel);
        QFETCH(int, write);
        QFETCH(QStringList, calls);
        Recorded r;
        const QStringList rgb = start.split(QLatin1Char(' '));
        r.start(rgb.at(0).toInt(), rgb.at(1).toInt(), rgb.at(2).toInt(), TCheckBoxState(grouped));
        if (channel == QLatin1String("red"))
            r.group->setRed(write);
        else if (channel == QLatin1String("green"))
            r.group->setGreen(write);
        else if (channel == QLatin1String("blue"))
            r.group->setBlue(write);
        else
            r.group->setRGB(TColor(std::int32_t(write)));
        QCOMPARE(r.calls, calls);
        if (!calls.isEmpty())
            QCOMPARE(rgbText(*r.group), calls.back());
        // The box is brought up to date before each call.
        for (qsizetype i = 0; i < calls.size(); ++i) {
            const QStringList c = calls.at(i).split(QLatin1Char(' '));
            QCOMPARE(r.boxTexts.at(i), QStringLiteral("#%1%2%3")
                                           .arg(c.at(0).toInt(), 2, 16, QLatin1Char('0'))
                                           .arg(c.at(1).toInt(), 2, 16, QLatin1Char('0'))
                                           .arg(c.at(2).toInt(), 2, 16, QLatin1Char('0'))
                                           .toUpper());
        }
    }

    void userMovesCouple_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("calls");
        // The last call is the key's release, which moves nothing.
        QTest::newRow("Page Down on green")
            << int(Qt::Key_PageDown)
            << QStringList{"116 116 100", "116 116 116", "116 116 116", "116 116 116"};
        QTest::newRow("Right on green")
            << int(Qt::Key_Right) << QStringList{"101 101 100", "101 101 101", "101 101 101", "101 101 101"};
    }
    void userMovesCouple()
    {
        QFETCH(int, key);
        QFETCH(QStringList, calls);
        Recorded r;
        r.start(100, 100, 100, cbChecked);
        QTest::keyClick(r.group->GreenSlider()->findChild<QSlider *>(), Qt::Key(key));
        QCOMPARE(r.calls, calls);
    }

    void notificationWithoutMove()
    {
        Recorded r;
        r.start(0, 50, 60, cbChecked);
        QTest::keyClick(r.group->RedSlider()->findChild<QSlider *>(), Qt::Key_Home);
        // The press that cannot move, and its release.
        QCOMPARE(r.calls, (QStringList{"0 50 60", "0 50 60"}));
    }

    void groupedWritesCallNothing_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("unchecked to checked") << int(cbUnchecked) << int(cbChecked);
        QTest::newRow("checked to grayed") << int(cbChecked) << int(cbGrayed);
        QTest::newRow("grayed to unchecked") << int(cbGrayed) << int(cbUnchecked);
        QTest::newRow("same state") << int(cbChecked) << int(cbChecked);
    }
    void groupedWritesCallNothing()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        Recorded r;
        r.start(1, 2, 3, TCheckBoxState(from));
        r.group->setGrouped(TCheckBoxState(to));
        QCOMPARE(r.group->Grouped(), TCheckBoxState(to));
        QVERIFY(r.calls.isEmpty());
        QCOMPARE(rgbText(*r.group), QStringLiteral("1 2 3"));
    }

    void clickingTheBox_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("unchecked") << int(cbUnchecked) << int(cbChecked);
        QTest::newRow("checked") << int(cbChecked) << int(cbUnchecked);
        QTest::newRow("grayed") << int(cbGrayed) << int(cbChecked);
    }
    void clickingTheBox()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        Recorded r;
        r.start(1, 2, 3, TCheckBoxState(from));
        auto *box = r.group->findChild<QCheckBox *>(QStringLiteral("grouped_box"));
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        QCOMPARE(r.group->Grouped(), TCheckBoxState(to));
        // From checked or grayed, the user's clicks never bring grayed back.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        QVERIFY(r.group->Grouped() != cbGrayed);
        QVERIFY(r.calls.isEmpty());
    }

    void langTypeWaitsForRepaint()
    {
        QWidget window;
        auto *group = new TRGBSlider(&window);
        group->setRGB(TColor::fromRgb(200, 100, 50));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *box = group->findChild<QLineEdit *>(QStringLiteral("hex_string"));
        QTRY_COMPARE(box->text(), QStringLiteral("#C86432"));
        int calls = 0;
        group->setOnChange([&calls](QObject *) { ++calls; });

        group->setLangType(langC);
        QCOMPARE(group->LangType(), langC);
        QCOMPARE(box->text(), QStringLiteral("#C86432"));
        group->repaint();
        QCOMPARE(box->text(), QStringLiteral("0x3264C8"));

        group->setLangType(langVB);
        QCOMPARE(box->text(), QStringLiteral("0x3264C8"));
        QCOMPARE(group->HexString(), QStringLiteral("&H3264C8&"));
        QCOMPARE(box->text(), QStringLiteral("&H3264C8&"));

        group->setLangType(langPascal);
        group->setBlue(51);
        QCOMPARE(box->text(), QStringLiteral("$003364C8"));

        group->setLangType(langJava);
        group->Paint();
        QCOMPARE(box->text(), QStringLiteral("0xC86433"));
        QCOMPARE(calls, 1);

        QVERIFY_THROWS_EXCEPTION(std::out_of_range, group->setLangType(TLanguage(5)));
        QCOMPARE(group->LangType(), langJava);
    }

    void errorInHandlerKeepsCoupling()
    {
        Recorded r;
        r.start(128, 128, 128, cbChecked);
        bool failNext = true;
        r.group->setOnChange([&failNext](QObject *) {
            if (failNext) {
                failNext = false;
                throw platform::Exception(QStringLiteral("Handler failed"));
            }
        });
        // The first call comes from green's nested handler; the error leaves the write.
        QVERIFY_THROWS_EXCEPTION(platform::Exception, r.group->setRed(133));
        QCOMPARE(rgbText(*r.group), QStringLiteral("133 133 128"));
        r.group->setRed(140);
        QCOMPARE(rgbText(*r.group), QStringLiteral("140 140 135"));
    }

    void hexBoxGroundDrawsAsTheGroupBeneath_data()
    {
        QTest::addColumn<QColor>("face");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("selected");
        QTest::newRow("button face, HTML") << QColor() << int(langHTML) << false;
        QTest::newRow("button face, Visual Basic, selected") << QColor() << int(langVB) << true;
        QTest::newRow("light grey, Pascal") << QColor(0xD4, 0xD0, 0xC8) << int(langPascal) << false;
        QTest::newRow("dark, C") << QColor(0x20, 0x30, 0x40) << int(langC) << true;
    }
    void hexBoxGroundDrawsAsTheGroupBeneath()
    {
        // The hex box fills itself with the group's colour, so that a new string does not repaint the group
        // beneath it: it must look as it does drawn over the group's own painting.
        QFETCH(QColor, face);
        QFETCH(int, language);
        QFETCH(bool, selected);
        QWidget window;
        auto *group = new TRGBSlider(&window);
        group->setGeometry(0, 0, 215, 140);
        group->setFont(platform::ControlFont());
        if (face.isValid())
            group->setColor(face);
        group->setLangType(TLanguage(language));
        group->setRGB(TColor::fromRgb(200, 100, 50));
        auto *box = group->findChild<QLineEdit *>(QStringLiteral("hex_string"));
        if (selected)
            box->selectAll();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(box->testAttribute(Qt::WA_OpaquePaintEvent));
        const QImage grounded = group->grab().toImage();
        // Over the group, as before: a see-through box, the group painting beneath it.
        QPalette seeThrough = box->palette();
        seeThrough.setColor(QPalette::Base, Qt::transparent);
        box->setPalette(seeThrough);
        box->setAttribute(Qt::WA_OpaquePaintEvent, false);
        const QImage over = group->grab().toImage();
        QVERIFY2(grounded == over, qPrintable(firstDifference(grounded, over)));
        // A colour the box cannot stand for, and the group paints beneath it again.
        group->setColor(QColor(0, 0, 0, 0));
        QVERIFY(!box->testAttribute(Qt::WA_OpaquePaintEvent));
        QCOMPARE(box->palette().color(QPalette::Base).alpha(), 0);
    }

    void movesLeaveTheGroupAsDrawnAfresh_data()
    {
        QTest::addColumn<TCheckBoxState>("grouped");
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("free") << cbUnchecked << false;
        QTest::newRow("grouped") << cbChecked << false;
        // Each key moves all three channels, readouts growing and shrinking, ends stopping some of them.
        QTest::newRow("grouped, keys on green") << cbChecked << true;
        QTest::newRow("free, keys on green") << cbUnchecked << true;
    }

    void movesLeaveTheGroupAsDrawnAfresh()
    {
        // Moves repaint only what they change; the screen must show what a group first shown in the same
        // state shows, drawn whole.
        QFETCH(TCheckBoxState, grouped);
        QFETCH(bool, byKeys);
        const auto shownGroup = [grouped](TColor color) {
            auto window = std::make_unique<QWidget>();
            window->resize(240, 160);
            auto *group = new TRGBSlider(window.get());
            group->setObjectName(QStringLiteral("group"));
            group->setGeometry(10, 10, 215, 140);
            group->setCaption(QStringLiteral(" "));
            group->setFont(platform::ControlFont());
            // Every readout written in the group's face, as the moved group's are: a readout keeps the
            // size its first text had in the face it was made in until its text changes.
            group->setRGB(TColor(color.value() ^ 0x010101));
            group->setRGB(color);
            group->setGrouped(grouped);
            // Neither window takes the activation from the other: a track bar is drawn otherwise in an
            // active window.
            window->setAttribute(Qt::WA_ShowWithoutActivating);
            window->show();
            return window;
        };
        const std::unique_ptr<QWidget> moved = shownGroup(TColor::fromRgb(90, 100, 110));
        QVERIFY(QTest::qWaitForWindowExposed(moved.get()));
        auto *group = moved->findChild<TRGBSlider *>(QStringLiteral("group"));
        if (byKeys) {
            QSlider *green = group->GreenSlider()->findChild<QSlider *>();
            green->setFocus();
            for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_Right, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Left,
                                Qt::Key_PageUp, Qt::Key_Home, Qt::Key_Right, Qt::Key_PageDown})
                QTest::keyClick(green, key);
            QVERIFY(group->RGB() != TColor::fromRgb(90, 100, 110));
            // Focus away, as in the group drawn afresh.
            group->setFocus();
        } else {
            for (int red : {99, 100, 9, 10, 171, 255, 0, 128})
                group->setRed(red);
        }
        const std::unique_ptr<QWidget> fresh = shownGroup(group->RGB());
        QVERIFY(QTest::qWaitForWindowExposed(fresh.get()));
        // The track bars are Qt's own sliders, whose groove is drawn a pixel apart after some histories of
        // moves: left out, so that the strips, readouts and boxes are compared.
        const auto shown = [](QWidget *window) {
            QImage image = shownPixels(window);
            QPainter painter(&image);
            for (QSlider *bar : window->findChildren<QSlider *>())
                painter.fillRect(QRect(bar->mapTo(window, QPoint()), bar->size()), Qt::black);
            return image;
        };
        QTRY_VERIFY2(shown(moved.get()) == shown(fresh.get()),
                     qPrintable(firstDifference(shown(moved.get()), shown(fresh.get()))));
    }
};

QTEST_MAIN(tst_RGBSlider)
#include "tst_rgbslider.moc"
