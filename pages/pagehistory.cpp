#include "pages/pagehistory.h"

#include "controls/rgbslider.h"
#include "platform/application.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace pages {

namespace {

QList<QKeySequence> redoKeys()
{
    // Both of the desktop's redo keys, whichever one the platform's own list holds.
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence &key :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
        if (!keys.contains(key))
            keys.append(key);
    }
    return keys;
}

// Which of the two actions the key event's key triggers, if any.
QAction *actionOfKey(const QKeyEvent *event, QAction *undo, QAction *redo)
{
    const QKeySequence pressed(event->keyCombination());
    for (QAction *action : {undo, redo}) {
        if (action->shortcuts().contains(pressed))
            return action;
    }
    return nullptr;
}

class TUndoRoute : public QObject
{
public:
    TUndoRoute(QWidget *box, QAction *undo, QAction *redo) : QObject(box), m_undo(undo), m_redo(redo)
    {
        box->installEventFilter(this);
        if (auto *list = qobject_cast<QComboBox *>(box); list && list->lineEdit())
            list->lineEdit()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        bool handled = false;
        platform::Guard([&]() { handled = routed(watched, event); });
        return handled;
    }

private:
    bool routed(QObject *watched, QEvent *event)
    {
        if (!m_undo || !m_redo)
            return false;
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: {
            QAction *action = actionOfKey(static_cast<QKeyEvent *>(event), m_undo, m_redo);
            if (!action)
                return false;
            // The box would take the key for its own undo: the press comes here instead.
            event->accept();
            if (event->type() == QEvent::KeyPress)
                action->trigger();
            return true;
        }
        case QEvent::ContextMenu: {
            auto *box = qobject_cast<QLineEdit *>(watched);
            if (!box)
                return false;
            QMenu *menu = box->createStandardContextMenu();
            menu->setAttribute(Qt::WA_DeleteOnClose);
            for (QAction *item : menu->actions()) {
                // The box's own items by their text, as the box itself words them.
                const QString text = item->text();
                QAction *page = text.startsWith(QLineEdit::tr("&Undo"))   ? m_undo.data()
                                : text.startsWith(QLineEdit::tr("&Redo")) ? m_redo.data()
                                                                          : nullptr;
                if (!page)
                    continue;
                item->setObjectName(page == m_undo ? QStringLiteral("edit-undo")
                                                   : QStringLiteral("edit-redo"));
                item->disconnect();
                item->setEnabled(page->isEnabled());
                connect(item, &QAction::triggered, page, &QAction::trigger);
            }
            menu->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
            return true;
        }
        default:
            return false;
        }
    }

    QPointer<QAction> m_undo;
    QPointer<QAction> m_redo;
};

} // namespace

void RouteUndo(QWidget *box, QAction *undo, QAction *redo)
{
    new TUndoRoute(box, undo, redo);
}

THistory::THistory(QWidget *page)
    : QObject(page), m_page(page), m_stack(new QUndoStack(this)), m_undoAction(new QAction(this)),
      m_redoAction(new QAction(this))
{
    m_stack->setUndoLimit(HistoryLimit);
    connect(m_stack, &QUndoStack::indexChanged, this, &THistory::updateActions);
    m_undoAction->setObjectName(QStringLiteral("Undo"));
    m_undoAction->setShortcut(QKeySequence::Undo);
    m_redoAction->setObjectName(QStringLiteral("Redo"));
    m_redoAction->setShortcuts(redoKeys());
    // The page shown in the window takes the keys; a hidden page does not.
    for (QAction *action : {m_undoAction, m_redoAction}) {
        action->setShortcutContext(Qt::WindowShortcut);
        page->addAction(action);
    }
    connect(m_undoAction, &QAction::triggered, this, [this]() { platform::Guard([this]() { undo(); }); });
    connect(m_redoAction, &QAction::triggered, this, [this]() { platform::Guard([this]() { redo(); }); });
    // The keys that reach the page itself, from a control that did not take them.
    page->installEventFilter(this);
    updateActions();
}

THistory::~THistory()
{
    m_page->removeEventFilter(this);
}

void THistory::noteWork(const QString &what)
{
    if (m_restoring)
        return;
    if (!m_pending) {
        m_pending = true;
        m_what = what;
        m_pendingSource = m_gesture;
        updateActions();
    }
    if (!m_gesture)
        recordLater();
}

void THistory::noteView()
{
    if (m_restoring || m_pending || m_gesture)
        return;
    settle();
}

void THistory::follow(std::initializer_list<TRGBSlider *> groups,
                      std::initializer_list<QAbstractButton *> buttons)
{
    for (TRGBSlider *group : groups) {
        connect(group, &TRGBSlider::gestureStarted, this, &THistory::beginGesture);
        connect(group, &TRGBSlider::gestureFinished, this, &THistory::endGesture);
        connect(group, &TRGBSlider::actionStarted, this, &THistory::noteWork);
    }
    for (QAbstractButton *button : buttons) {
        connect(button, &QAbstractButton::pressed, this, [this, button]() { beginGesture(button); });
        connect(button, &QAbstractButton::released, this, [this, button]() { endGesture(button); });
    }
}

void THistory::beginGesture(QObject *control, bool continues)
{
    if (m_restoring || m_gesture == control)
        return;
    // What came before is an action of its own, a gesture of another control's included.
    m_gesture = nullptr;
    record();
    settle();
    m_gesture = control;
    startRun(control, continues);
}

void THistory::endGesture(QObject *control)
{
    if (m_gesture != control)
        return;
    m_gesture = nullptr;
    // The changes the end itself makes belong to the gesture.
    if (m_pending)
        recordLater();
}

void THistory::continueRun(QObject *box)
{
    if (m_restoring || m_gesture)
        return;
    // Told before the change the typing makes: what is still waiting is an action before it.
    record();
    m_typedIn = box;
    recordLater();
}

void THistory::endRun(QObject *box)
{
    if (m_lastSource != box && m_typedIn != box)
        return;
    // After the typing still waiting, which belongs to the run; the page may be on its way out here.
    m_runEnded = true;
    recordLater();
}

void THistory::startRun(const QObject *source, bool continues)
{
    if (!continues || m_lastSource != source)
        ++m_run;
    m_lastSource = source;
}

bool THistory::canUndo() const
{
    return m_pending || m_stack->canUndo();
}

bool THistory::canRedo() const
{
    return !m_pending && m_stack->canRedo();
}

void THistory::undo()
{
    // An open gesture ends here: what it changed so far is its step.
    m_gesture = nullptr;
    record();
    if (m_stack->canUndo())
        restoreWith([this]() { m_stack->undo(); });
}

void THistory::redo()
{
    m_gesture = nullptr;
    record();
    if (m_stack->canRedo())
        restoreWith([this]() { m_stack->redo(); });
}

void THistory::restoreWith(const std::function<void()> &write)
{
    if (m_restoring) {
        write();
        return;
    }
    {
        const QScopedValueRollback<bool> restoring(m_restoring, true);
        write();
    }
    // What follows starts from the state put back; no run goes on across it.
    settle();
    m_pending = false;
    ++m_run;
    m_lastSource = nullptr;
    updateActions();
}

void THistory::record()
{
    const QObject *typedIn = std::exchange(m_typedIn, nullptr);
    const auto endRun = qScopeGuard([this]() {
        if (std::exchange(m_runEnded, false)) {
            ++m_run;
            m_lastSource = nullptr;
        }
    });
    if (!m_pending)
        return;
    m_pending = false;
    const QObject *source = m_pendingSource;
    if (!source && typedIn) {
        startRun(typedIn, true);
        source = typedIn;
    } else if (!source) {
        // A step of no run ends any run before it.
        m_lastSource = nullptr;
    }
    m_stepRun = Run{source, m_run};
    if (std::unique_ptr<QUndoCommand> step = takeStep(m_what))
        m_stack->push(step.release());
    updateActions();
}

void THistory::recordLater()
{
    if (m_queued)
        return;
    m_queued = true;
    QTimer::singleShot(0, this, [this]() {
        m_queued = false;
        if (m_gesture)
            m_typedIn = nullptr;
        else
            platform::Guard([this]() { record(); });
    });
}

void THistory::addItemsTo(QMenu *menu)
{
    menu->addSeparator();
    menu->addAction(m_undoAction);
    menu->addAction(m_redoAction);
    // An action that ended just before the menu opened is named in it.
    connect(menu, &QMenu::aboutToShow, this, [this]() {
        platform::Guard([this]() {
            if (!m_gesture)
                record();
        });
    });
}

void THistory::updateActions()
{
    const auto name = [](const QString &verb, const QString &what) {
        return what.isEmpty() ? verb : verb + QLatin1Char(' ') + what;
    };
    m_undoAction->setText(name(QStringLiteral("Undo"), m_pending ? m_what : m_stack->undoText()));
    m_undoAction->setEnabled(canUndo());
    m_redoAction->setText(name(QStringLiteral("Redo"), m_pending ? QString() : m_stack->redoText()));
    m_redoAction->setEnabled(canRedo());
}

bool THistory::joins(const Run &earlier, const Run &later)
{
    return earlier.source && earlier.source == later.source && earlier.serial == later.serial;
}

bool THistory::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_page || event->type() != QEvent::KeyPress)
        return false;
    QAction *action = actionOfKey(static_cast<QKeyEvent *>(event), m_undoAction, m_redoAction);
    if (!action)
        return false;
    platform::Guard([&]() { action->trigger(); });
    return true;
}

} // namespace pages
