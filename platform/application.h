// The application object: title, hint pause, the main window, the message loop and the one place
// where an error that leaves a handler is caught and shown.
#pragma once

#include <QApplication>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <exception>
#include <functional>

namespace platform {

class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    static TApplication *instance();

    QString Title() const { return m_title; }
    void setTitle(const QString &title);
    int HintPause() const { return m_hintPause; }
    void setHintPause(int milliseconds);

    // Key sequences that the menu serves even while a text box has the focus.
    void addMenuShortcut(const QKeySequence &sequence);

    // The window whose closing ends the loop.
    QWidget *MainForm() const { return m_mainForm; }
    void setMainForm(QWidget *form);
    // Shows the main window and runs the loop until it is closed; returns the loop's exit code.
    int Run();

    // Shows the error in a box captioned with the title; the program goes on.
    void ShowException(const std::exception &error);

    // Errors are caught where a handler of ours meets Qt (Guard); one that gets past it is reported here
    // and ends the program.
    bool notify(QObject *receiver, QEvent *event) override;

private:
    [[noreturn]] void lastResort(const char *what, const std::exception *error);

    QString m_title;
    int m_hintPause = 500;
    QList<QKeySequence> m_menuShortcuts;
    QPointer<QWidget> m_mainForm;
};

// Runs a handler under the application's error handling: an error is shown, never lost, and never
// travels through Qt's frames. Every handler and every event override of ours runs its body in one.
void Guard(const std::function<void()> &handler);

// Connects a signal to a handler of the form handler(sender), under the application's error handling.
template<typename Sender, typename Signal, typename Receiver>
QMetaObject::Connection ConnectHandler(Sender *sender, Signal signal, Receiver *receiver,
                                       void (Receiver::*handler)(QObject *))
{
    return QObject::connect(sender, signal, receiver, [sender, receiver, handler]() {
        Guard([&]() { (receiver->*handler)(sender); });
    });
}

// Shows a window modally and returns once it has been closed.
void ShowModal(QWidget *window);
// Places a window in the middle of its screen.
void CenterOnScreen(QWidget *window);
// Runs action, under the application's error handling, when window is shown for the first time.
void OnFirstShow(QWidget *window, std::function<void()> action);
// Centres window on its screen when it is first shown; later shows keep where the user put it.
void CenterOnFirstShow(QWidget *window);

} // namespace platform
