#include "platform/memory.h"
#include <QEvent>
#include <QTimer>
#include <QWidget>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

namespace {

// Its name marks a widget that waits for its paint already: pages switched to and fro before they are drawn
// wait with one.
QString afterPaintName()
{
    return QStringLiteral("huemill-return-freed-after-paint");
}

class AfterPaint : public QObject
{
public:
    explicit AfterPaint(QWidget *widget) : QObject(widget)
    {
        setObjectName(afterPaintName());
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            watched->removeEventFilter(this);
            // Posted from within the paint, it runs once the whole window's drawing has been sent.
            QTimer::singleShot(0, this, [this]() {
                ReturnFreedMemory();
                delete this;
            });
        }
        return false;
    }

private:
    bool m_done = false;
};

} // namespace

void ReturnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void ReturnFreedMemoryAfterPaint(QWidget *widget)
{
    if (!widget->findChild<QObject *>(afterPaintName(), Qt::FindDirectChildrenOnly))
        new AfterPaint(widget);
}

} // namespace platform
