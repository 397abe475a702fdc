// The application's general error handling, the conversion error, the random source and the hand-back of
// freed memory after a paint.
#include "platform/application.h"
#include "platform/errors.h"
#include "platform/memory.h"
#include "platform/random.h"
#include "support/fakeservices.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <qpa/qplatformwindow.h>

#include <cstdio>

namespace {
// A widget whose handler fails, as a handler of the program may; its override runs it under the
// boundary, as every override of the program does.
class FailingWidget : public QWidget
{
protected:
    void mousePressEvent(QMouseEvent *) override
    {
        platform::Guard([]() { throw platform::EConvertError(QStringLiteral("'x' failed")); });
    }
};

// An override that forgets the boundary: its error travels through Qt's frames.
class UnguardedWidget : public QWidget
{
protected:
    void mousePressEvent(QMouseEvent *) override
    {
        throw platform::EConvertError(QStringLiteral("'y' failed"));
    }
};

// The title the window system shows for a window, as Qt's platform windows compose it.
struct ShownTitle : QPlatformWindow
{
    static QString of(QWidget *window)
    {
        return formatWindowTitle(window->windowHandle()->title(), QStringLiteral(" \u2014 "));
    }
};

constexpr char LastResortChild[] = "HUEMILL_TEST_LAST_RESORT";

// Run in a child process: an error past the boundary is shown, then the program ends.
int runLastResortChild(int argc, char **argv)
{
    platform::TApplication app(argc, argv);
    app.setTitle(QStringLiteral("Huemill"));
    FakeServices *fake = installFakeServices();
    fake->answer = [](const platform::MessageRequest &request) {
        std::printf("box: %s|%s\n", qPrintable(request.caption), qPrintable(request.text));
        std::fflush(stdout);
        return platform::MessageResult::Ok;
    };
    UnguardedWidget widget;
    widget.resize(50, 50);
    widget.show();
    QTest::mouseClick(&widget, Qt::LeftButton);
    std::printf("went on\n");
    return 0;
}
} // namespace

class tst_Application : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_fake = installFakeServices(); }

    void errorBoxText_data();
    void errorBoxText();
    void strToInt_data();
    void strToInt();
    void strToIntRejects_data();
    void strToIntRejects();
    void errorLeavingAnEventHandlerIsShownAndTheProgramGoesOn();
    void errorLeavingAConnectedHandlerIsShown();
    void errorPastTheBoundaryIsShownAndEndsTheProgram();
    void messageBoxesShowTheirCaptionExactly_data();
    void messageBoxesShowTheirCaptionExactly();
    void menuShortcutWinsOverATextBox();
    void windowIsCentredOnItsFirstShowOnly();
    void randomIsRepeatableFromItsSeedAndStaysBelowTheBound();
    void freedMemoryGoesBackOnceAfterThePaint();

private:
    FakeServices *m_fake = nullptr;
};

void tst_Application::errorBoxText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter at the end") << "Access denied"
                                       << "Access denied.";
    QTest::newRow("quote at the end is below the full stop") << "'' is not valid'"
                                                             << "'' is not valid'";
    QTest::newRow("full stop already there") << "Done."
                                             << "Done.";
    QTest::newRow("digit is above the full stop") << "Code 5"
                                                  << "Code 5.";
    QTest::newRow("blank is below the full stop") << "Trailing "
                                                  << "Trailing ";
    QTest::newRow("empty message") << ""
                                   << "";
}

void tst_Application::errorBoxText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(platform::ErrorBoxText(message), shown);
}

void tst_Application::strToInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "20" << 20;
    QTest::newRow("leading blanks") << "  7" << 7;
    QTest::newRow("negative") << "-3" << -3;
    QTest::newRow("plus sign") << "+12" << 12;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("largest") << "2147483647" << 2147483647;
    QTest::newRow("smallest") << "-2147483648" << int(-2147483648LL);
}

void tst_Application::strToInt()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(platform::StrToInt(text), value);
}

void tst_Application::strToIntRejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("letters") << "abc";
    QTest::newRow("number and unit") << "12pt";
    QTest::newRow("trailing blank") << "12 ";
    QTest::newRow("blank between digits") << "1 2";
    QTest::newRow("sign alone") << "-";
    QTest::newRow("too large") << "2147483648";
    QTest::newRow("far too large") << "99999999999999999999";
}

void tst_Application::strToIntRejects()
{
    QFETCH(QString, text);
    try {
        platform::StrToInt(text);
        QFAIL("no error raised");
    } catch (const platform::EConvertError &error) {
        QCOMPARE(error.message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
}

void tst_Application::errorLeavingAnEventHandlerIsShownAndTheProgramGoesOn()
{
    auto *app = platform::TApplication::instance();
    app->setTitle(QStringLiteral("Huemill"));
    FailingWidget widget;
    widget.resize(50, 50);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    QTest::mouseClick(&widget, Qt::LeftButton);
    QTest::mouseClick(&widget, Qt::LeftButton);

    QCOMPARE(m_fake->messages.size(), 2);
    const platform::MessageRequest &box = m_fake->messages.first();
    QCOMPARE(box.caption, QStringLiteral("Huemill"));
    QCOMPARE(box.text, QStringLiteral("'x' failed."));
    QCOMPARE(box.icon, platform::MessageIcon::Error);
    QCOMPARE(box.buttons, platform::MessageButtons::Ok);
}

void tst_Application::errorLeavingAConnectedHandlerIsShown()
{
    struct Receiver : QObject
    {
        int calls = 0;
        QObject *sender = nullptr;
        void handler(QObject *from)
        {
            ++calls;
            sender = from;
            throw platform::EInOutError(QStringLiteral("No space left on device"));
        }
    } receiver;
    QLineEdit edit;
    platform::ConnectHandler(&edit, &QLineEdit::textChanged, &receiver, &Receiver::handler);

    edit.setText(QStringLiteral("a"));

    QCOMPARE(receiver.calls, 1);
    QCOMPARE(receiver.sender, &edit);
    QCOMPARE(m_fake->messages.size(), 1);
    QCOMPARE(m_fake->messages.first().text, QStringLiteral("No space left on device."));
    QCOMPARE(edit.text(), QStringLiteral("a"));
}

void tst_Application::errorPastTheBoundaryIsShownAndEndsTheProgram()
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(LastResortChild), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    const QByteArray output = child.readAllStandardOutput();
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 1);
    QVERIFY2(output.contains("box: Huemill|'y' failed.\n"), output.constData());
    QVERIFY2(!output.contains("went on"), output.constData());
}

void tst_Application::messageBoxesShowTheirCaptionExactly_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("icon");
    QTest::newRow("information box") << "Information" << int(platform::MessageIcon::Information);
    QTest::newRow("error box") << "Huemill" << int(platform::MessageIcon::Error);
}

void tst_Application::messageBoxesShowTheirCaptionExactly()
{
    QFETCH(QString, caption);
    QFETCH(int, icon);
    platform::TApplication::instance()->setTitle(QStringLiteral("Huemill"));
    QString shown, text;
    QTimer answer;
    answer.setInterval(20);
    connect(&answer, &QTimer::timeout, this, [&]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        answer.stop();
        shown = ShownTitle::of(box);
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    answer.start();
    platform::DesktopServices desktop;
    const platform::MessageResult result = desktop.showMessage(
        {caption, QStringLiteral("<b>plain</b>"), platform::MessageIcon(icon), platform::MessageButtons::Ok});

    QCOMPARE(result, platform::MessageResult::Ok);
    QCOMPARE(shown, caption);
    QCOMPARE(text, QStringLiteral("<b>plain</b>"));
    // The program's own windows are titled with the title itself, which no platform adds to.
    QWidget window;
    window.setWindowTitle(QStringLiteral("Huemill"));
    window.show();
    QCOMPARE(ShownTitle::of(&window), QStringLiteral("Huemill"));
}

void tst_Application::windowIsCentredOnItsFirstShowOnly()
{
    QWidget window;
    window.resize(120, 80);
    window.move(0, 0);
    int firstShows = 0;
    platform::CenterOnFirstShow(&window);
    platform::OnFirstShow(&window, [&]() { ++firstShows; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect screen = window.screen()->availableGeometry();
    QVERIFY(qAbs(window.frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(window.frameGeometry().center().y() - screen.center().y()) <= 1);
    QCOMPARE(firstShows, 1);

    // Where the user puts it, it stays through hiding and showing.
    window.move(screen.topLeft() + QPoint(10, 10));
    const QPoint placed = window.pos();
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.pos(), placed);
    QCOMPARE(firstShows, 1);
}

void tst_Application::menuShortcutWinsOverATextBox()
{
    auto *app = platform::TApplication::instance();
    QWidget window;
    auto *edit = new QLineEdit(QStringLiteral("keep me"), &window);
    auto *action = new QAction(&window);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    window.addAction(action);
    int fired = 0;
    connect(action, &QAction::triggered, &window, [&fired]() { ++fired; });
    app->addMenuShortcut(action->shortcut());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    edit->selectAll();

    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);

    QCOMPARE(fired, 1);
    QCOMPARE(edit->text(), QStringLiteral("keep me"));
}

void tst_Application::randomIsRepeatableFromItsSeedAndStaysBelowTheBound()
{
    m_fake->seed = 4711;
    platform::Randomize();
    QList<int> first;
    for (int i = 0; i < 200; ++i)
        first.append(platform::Random(256));
    platform::RandSeed(4711);
    QList<int> second;
    QList<bool> seen(256, false);
    for (int i = 0; i < 200; ++i) {
        const int value = platform::Random(256);
        QVERIFY(value >= 0 && value < 256);
        second.append(value);
    }
    QCOMPARE(second, first);
    // Uniform enough that a long run covers the whole range.
    platform::RandSeed(1);
    for (int i = 0; i < 20000; ++i)
        seen[platform::Random(256)] = true;
    QVERIFY(!seen.contains(false));
}

void tst_Application::freedMemoryGoesBackOnceAfterThePaint()
{
    QWidget page;
    page.resize(120, 80);
    const auto waiting = [&page]() {
        return page.findChildren<QObject *>(QString(), Qt::FindDirectChildrenOnly).size();
    };
    // Switched to and fro before it is drawn, as a held menu key does: one wait, not one a switch.
    for (int i = 0; i < 5; ++i)
        platform::ReturnFreedMemoryAfterPaint(&page);
    QCOMPARE(waiting(), 1);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTRY_COMPARE(waiting(), 0);
    // A later switch waits for the next paint afresh.
    platform::ReturnFreedMemoryAfterPaint(&page);
    QCOMPARE(waiting(), 1);
    page.update();
    QTRY_COMPARE(waiting(), 0);
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(LastResortChild))
        return runLastResortChild(argc, argv);
    platform::TApplication app(argc, argv);
    tst_Application test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
