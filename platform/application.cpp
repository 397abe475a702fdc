/*
 * Runs the event loop and sorts errors by where they are caught. Guard stops a standard exception
 * at the edge of a handler, shows it and lets the program go on; an exception that gets as far as
 * notify is shown and ends the process. notify also keeps menu keys from being claimed by text
 * boxes and quits once the main window has accepted its closing. The window helpers work through
 * event filters: ShowModal waits in a nested loop until its window hides, and OnFirstShow runs an
 * action at the first Show event.
 */
#include "platform/application.h"

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/style.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QScreen>
#include <QStyleHints>
#include <cstdlib>

namespace platform {

namespace {

bool matches(const QKeyEvent *key, const QList<QKeySequence> &sequences)
{
    // Holds a single chord, so a listed sequence of two or more chords is not matched here.
    const QKeySequence pressed(key->keyCombination());
    for (const QKeySequence &sequence : sequences) {
        if (sequence.matches(pressed) == QKeySequence::ExactMatch)
            return true;
    }
    return false;
}

} // namespace

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    // The main window's closing ends the program, whatever other windows are hidden.
    setQuitOnLastWindowClosed(false);
    setStyle(ApplicationStyle());
}

TApplication::~TApplication() = default;

TApplication *TApplication::instance()
{
    // Null when no application exists yet or when the running one is a plain QApplication, so
    // callers must check it, as Guard does.
    return qobject_cast<TApplication *>(QCoreApplication::instance());
}

void TApplication::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    // A display name would be appended to every other window's title ("Information — Huemill").
    setApplicationName(title);
}

void TApplication::setHintPause(int milliseconds)
{
    m_hintPause = milliseconds;
}

void TApplication::addMenuShortcut(const QKeySequence &sequence)
{
    if (!m_menuShortcuts.contains(sequence))
        m_menuShortcuts.append(sequence);
}

void TApplication::setMainForm(QWidget *form)
{
    m_mainForm = form;
}

int TApplication::Run()
{
    if (m_mainForm)
        m_mainForm->show();
    return exec();
}

void TApplication::ShowException(const std::exception &error)
{
    // Our own exceptions carry their text as a QString; the bytes of any other are read in the
    // local encoding.
    const auto *own = dynamic_cast<const Exception *>(&error);
    const QString message = own ? own->message() : QString::fromLocal8Bit(error.what());
    ErrorBox(m_title, ErrorBoxText(message));
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    // A text box claims Ctrl+X for Cut through this event; leaving it unanswered lets the menu have it.
    if (event->type() == QEvent::ShortcutOverride &&
        matches(static_cast<QKeyEvent *>(event), m_menuShortcuts))
        return false;
    bool handled = false;
    try {
        handled = QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        lastResort(error.what(), &error);
    } catch (...) {
        lastResort("Unknown error", nullptr);
    }
    // Tested after delivery, because only then has the window's close handler decided: a refused
    // close leaves the event ignored and the loop running.
    if (event->type() == QEvent::Close && receiver == static_cast<QObject *>(m_mainForm.data()) &&
        event->isAccepted())
        quit();
    return handled;
}

void TApplication::lastResort(const char *what, const std::exception *error)
{
    // The error skipped Qt's own clean-up on its way here: nothing is trusted to go on after it.
    if (error)
        ShowException(*error);
    else
        ErrorBox(m_title, ErrorBoxText(QString::fromUtf8(what)));
    // Skips destructors and exit handlers, so none of them runs on state the error left half
    // changed.
    std::_Exit(EXIT_FAILURE);
}

void Guard(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        if (TApplication *app = TApplication::instance())
            app->ShowException(error);
        else
            ErrorBox(QString(), ErrorBoxText(QString::fromUtf8(error.what())));
    }
}

namespace {
class CloseWatcher : public QObject
{
public:
    explicit CloseWatcher(QEventLoop *loop) : m_loop(loop) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A minimised window is hidden by the system, not closed: only our own hiding ends the wait.
        if (event->type() == QEvent::Hide && !event->spontaneous())
            m_loop->quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop *m_loop;
};
} // namespace

void ShowModal(QWidget *window)
{
    QEventLoop loop;
    CloseWatcher watcher(&loop);
    window->installEventFilter(&watcher);
    const Qt::WindowModality before = window->windowModality();
    // Set before show(), since a change of modality on a visible window has no effect until it is
    // hidden and shown again.
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    // If the window hid itself during show(), the watcher's quit() came before the loop ran and is
    // lost; entering exec() would then wait for ever.
    if (window->isVisible())
        loop.exec(QEventLoop::DialogExec);
    window->removeEventFilter(&watcher);
    window->setWindowModality(before);
}

namespace {
class FirstShowWatcher : public QObject
{
public:
    FirstShowWatcher(QWidget *window, std::function<void()> action)
        : QObject(window), m_action(std::move(action))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::Show) {
            // Removed before the action runs, so an action that hides and shows the window again
            // does not start a second time.
            watched->removeEventFilter(this);
            Guard(m_action);
            // Deferred, because the watcher is still inside its own eventFilter.
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};
} // namespace

void OnFirstShow(QWidget *window, std::function<void()> action)
{
    new FirstShowWatcher(window, std::move(action));
}

void CenterOnFirstShow(QWidget *window)
{
    OnFirstShow(window, [window]() { CenterOnScreen(window); });
}

void CenterOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    // The whole frame is centred: 400 by 300 in an available area of 1920 by 1040 at the origin
    // lands at (760, 370).
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace platform
