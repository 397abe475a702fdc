// The panel's colour against the desktop's scheme: the button face follows a change, a chosen colour stays.
#include "platform/application.h"
#include "widgets/panel.h"

#include <QStyle>
#include <QTest>

class tst_Panel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void colourAcrossASchemeChange_data();
    void colourAcrossASchemeChange();
};

namespace {
const QColor DarkFace(0x30, 0x30, 0x38);
}

void tst_Panel::cleanup()
{
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void tst_Panel::colourAcrossASchemeChange_data()
{
    QTest::addColumn<bool>("chooseColour");
    QTest::addColumn<QColor>("chosen");
    QTest::addColumn<bool>("followsFace");
    QTest::newRow("button face by default") << false << QColor() << true;
    QTest::newRow("the face set as its colour") << true << QColor() << true;
    QTest::newRow("a channel's red") << true << QColor(0xCC, 0, 0) << false;
}

void tst_Panel::colourAcrossASchemeChange()
{
    QFETCH(bool, chooseColour);
    QFETCH(QColor, chosen);
    QFETCH(bool, followsFace);
    QWidget window;
    auto *panel = new widgets::TPanel(&window);
    panel->resize(40, 20);
    const QColor before = chosen.isValid() ? chosen : panel->palette().color(QPalette::Button);
    if (chooseColour)
        panel->setColor(before);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QPalette dark = QApplication::palette();
    dark.setColor(QPalette::Button, DarkFace);
    QApplication::setPalette(dark);
    QCoreApplication::processEvents();
    QCOMPARE(panel->Color(), followsFace ? DarkFace : before);
    QCOMPARE(panel->grab().toImage().pixelColor(20, 10), followsFace ? DarkFace : before);

    // And back: the face it follows is the scheme's of the moment, not the first one.
    QApplication::setPalette(QApplication::style()->standardPalette());
    QCoreApplication::processEvents();
    QCOMPARE(panel->Color(), followsFace ? panel->palette().color(QPalette::Button) : before);
}

int main(int argc, char **argv)
{
    platform::TApplication app(argc, argv);
    tst_Panel test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_panel.moc"
