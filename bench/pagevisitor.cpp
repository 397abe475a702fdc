// Loaded into a program by bench/startup (LD_PRELOAD) for its memory rounds: once the program's window is
// first exposed, it picks the main window's menu items that show Huemill's four pages, one after
// another (HTML Tags, Help > Contents, Help > About, RGB), as a user would, and notes each item it picked
// in the file named by HUEMILL_VISIT_LOG. The floor window has the same menu, so it is driven the same way.
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace {

const char *const Visits[] = {"HTML &Tags", "&Contents", "&About...", "&RGB"};
constexpr int StepMs = 100;

class Visitor : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWindow *>(watched);
        if (!m_started && event->type() == QEvent::Expose && window && window->isExposed()) {
            m_started = true;
            QTimer::singleShot(StepMs, this, [this]() { step(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static QMainWindow *mainWindow()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *window = qobject_cast<QMainWindow *>(widget); window && window->isVisible())
                return window;
        }
        return nullptr;
    }

    void step(std::size_t visit)
    {
        if (visit == std::size(Visits))
            return;
        QMainWindow *window = mainWindow();
        const QString text = QString::fromLatin1(Visits[visit]);
        QByteArray line = "missing " + text.toUtf8() + '\n';
        if (window) {
            for (QAction *action : window->findChildren<QAction *>()) {
                if (action->text() == text) {
                    action->trigger();
                    line = "visited " + text.toUtf8() + '\n';
                    break;
                }
            }
        }
        QFile log(qEnvironmentVariable("HUEMILL_VISIT_LOG"));
        if (log.open(QIODevice::Append))
            log.write(line);
        QTimer::singleShot(StepMs, this, [this, visit]() { step(visit + 1); });
    }

    bool m_started = false;
};

void startVisitor()
{
    if (qEnvironmentVariableIsEmpty("HUEMILL_VISIT_LOG") || !qobject_cast<QApplication *>(qApp))
        return;
    qApp->installEventFilter(new Visitor(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startVisitor)
