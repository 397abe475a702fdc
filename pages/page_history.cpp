#include "pages/page_history.h"

#include "platform/application.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

namespace pages {

namespace {

// Wheel turns this close together on one slider are one step.
constexpr quint64 WheelBurstMs = 1000;

bool isModifier(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_CapsLock;
}

bool isRedo(const QKeyEvent *event)
{
    // Both of the desktop's redo keys, whichever one the platform's own list holds.
    const QKeyCombination combination = event->keyCombination();
    return event->matches(QKeySequence::Redo) ||
           combination == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z) ||
           combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
}

QLineEdit *editableBox(QObject *object)
{
    auto *box = qobject_cast<QLineEdit *>(object);
    return box && !box->isReadOnly() ? box : nullptr;
}

} // namespace

THistory::THistory(QWidget *page) : QObject(page), m_page(page)
{
    qApp->installEventFilter(this);
}

THistory::~THistory()
{
    qApp->removeEventFilter(this);
}

void THistory::noteWork(const QString &what)
{
    if (m_restoring)
        return;
    if (!m_open && !m_ended) {
        // A change no input of the page's announced: recorded on its own once the event behind it is done.
        if (!m_settled)
            return;
        m_open = true;
        m_worked = false;
        m_what.clear();
        m_burst = Burst{Plain, nullptr, ++m_run, 0};
        end();
    }
    if (!m_worked)
        m_what = what;
    m_worked = true;
}

bool THistory::canUndo() const
{
    return m_stack && m_stack->canUndo();
}

bool THistory::canRedo() const
{
    return m_stack && m_stack->canRedo();
}

void THistory::undo()
{
    flush(true);
    if (!canUndo())
        return;
    restoreWith([this]() { m_stack->undo(); });
}

void THistory::redo()
{
    flush(true);
    if (!canRedo())
        return;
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
    // What follows starts from the state put back; a typing run does not go on across it.
    settle();
    m_worked = false;
    m_what.clear();
    ++m_run;
    m_burst.run = m_run;
}

QAction *THistory::undoAction()
{
    if (!m_undoAction) {
        m_undoAction = new QAction(this);
        m_undoAction->setObjectName(QStringLiteral("Undo"));
        m_undoAction->setShortcut(QKeySequence::Undo);
        // Shown in the menu only: the page answers the keys itself, after a focused text box.
        m_undoAction->setShortcutContext(Qt::WidgetShortcut);
        connect(m_undoAction, &QAction::triggered, this, [this]() { platform::Guard([this]() { undo(); }); });
        updateActions();
    }
    return m_undoAction;
}

QAction *THistory::redoAction()
{
    if (!m_redoAction) {
        m_redoAction = new QAction(this);
        m_redoAction->setObjectName(QStringLiteral("Redo"));
        m_redoAction->setShortcuts(QKeySequence::keyBindings(QKeySequence::Redo));
        m_redoAction->setShortcutContext(Qt::WidgetShortcut);
        connect(m_redoAction, &QAction::triggered, this, [this]() { platform::Guard([this]() { redo(); }); });
        updateActions();
    }
    return m_redoAction;
}

void THistory::addItemsTo(QMenu *menu)
{
    menu->addSeparator();
    menu->addAction(undoAction());
    menu->addAction(redoAction());
    // An action that ended just before the menu opened is named in it.
    connect(menu, &QMenu::aboutToShow, this, [this]() { platform::Guard([this]() { flush(); }); });
}

void THistory::updateActions()
{
    const auto name = [](const QString &verb, const QString &what) {
        return what.isEmpty() ? verb : verb + QLatin1Char(' ') + what;
    };
    if (m_undoAction) {
        m_undoAction->setText(name(QStringLiteral("Undo"), m_stack ? m_stack->undoText() : QString()));
        m_undoAction->setEnabled(canUndo());
    }
    if (m_redoAction) {
        m_redoAction->setText(name(QStringLiteral("Redo"), m_stack ? m_stack->redoText() : QString()));
        m_redoAction->setEnabled(canRedo());
    }
}

QUndoStack *THistory::stack()
{
    if (!m_stack) {
        m_stack = new QUndoStack(this);
        m_stack->setUndoLimit(HistoryLimit);
        connect(m_stack, &QUndoStack::indexChanged, this, &THistory::updateActions);
    }
    return m_stack;
}

bool THistory::joins(const Burst &earlier, const Burst &later)
{
    if (earlier.kind != later.kind || earlier.source != later.source || earlier.run != later.run)
        return false;
    switch (earlier.kind) {
    case Typing:
        return true;
    case Wheel:
        return later.time >= earlier.time && later.time - earlier.time <= WheelBurstMs;
    default:
        return false;
    }
}

bool THistory::inPage(QObject *watched) const
{
    if (!watched->isWidgetType())
        return false;
    // Across windows too: a list's popup and a box's own menu belong to the page.
    for (auto *widget = static_cast<QWidget *>(watched); widget; widget = widget->parentWidget()) {
        if (widget == m_page)
            return m_page->isVisible();
    }
    // Keys go to the window when nothing has the focus.
    return watched == m_page->window() && !QApplication::focusWidget() && m_page->isVisible();
}

void THistory::begin(Kind kind, QObject *source, quint64 time)
{
    flush();
    if (m_open)
        return;
    settle();
    m_settled = true;
    m_open = true;
    m_ended = false;
    m_worked = false;
    m_what.clear();
    // Typing in one box and wheel turns on one slider go on as one run until something else happens.
    if (kind == Plain || m_burst.kind != kind || m_burst.source != source)
        ++m_run;
    m_burst = Burst{kind, source, m_run, time};
}

void THistory::end()
{
    if (!m_open || m_ended)
        return;
    m_ended = true;
    // Recorded once the event that ended it is done with, or as soon as anything asks.
    QTimer::singleShot(0, this, [this]() { platform::Guard([this]() { flush(); }); });
}

void THistory::flush(bool withOpen)
{
    if (!m_open || (!m_ended && !withOpen))
        return;
    const bool worked = m_worked;
    m_open = false;
    m_ended = false;
    m_worked = false;
    m_keysHeld.clear();
    std::unique_ptr<QUndoCommand> step = takeStep(m_what);
    // A view (a tag chosen, a notation) may change what is shown without being a step of its own; the next
    // step starts from what it left.
    if (step && worked)
        push(std::move(step));
}

void THistory::push(std::unique_ptr<QUndoCommand> step)
{
    stack()->push(step.release());
    updateActions();
}

bool THistory::undoKey(QKeyEvent *event)
{
    const bool undoing = event->matches(QKeySequence::Undo);
    if (!undoing && !isRedo(event))
        return false;
    // A text box undoes its own typing first; that undo is part of the typing run.
    if (QLineEdit *box = editableBox(QApplication::focusWidget())) {
        if (undoing ? box->isUndoAvailable() : box->isRedoAvailable()) {
            begin(Typing, box, 0);
            if (undoing)
                box->undo();
            else
                box->redo();
            return true;
        }
    }
    if (undoing)
        undo();
    else
        redo();
    return true;
}

bool THistory::eventFilter(QObject *watched, QEvent *event)
{
    bool handled = false;
    platform::Guard([&]() {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (inPage(watched))
                begin(Plain, watched, 0);
            break;
        case QEvent::MouseButtonRelease:
            if (m_open && static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton &&
                m_keysHeld.isEmpty())
                end();
            break;
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            if (!inPage(watched) || isModifier(key->key()))
                break;
            if (undoKey(key)) {
                handled = true;
                break;
            }
            if (m_open && (key->isAutoRepeat() || m_keysHeld.contains(key->key())))
                break;
            QLineEdit *box = editableBox(watched);
            begin(box ? Typing : Plain, watched, 0);
            m_keysHeld.insert(key->key());
            break;
        }
        case QEvent::KeyRelease: {
            auto *key = static_cast<QKeyEvent *>(event);
            if (!m_open || key->isAutoRepeat() || isModifier(key->key()))
                break;
            m_keysHeld.remove(key->key());
            if (m_keysHeld.isEmpty() && QApplication::mouseButtons() == Qt::NoButton)
                end();
            break;
        }
        case QEvent::Wheel: {
            const quint64 time = static_cast<QWheelEvent *>(event)->timestamp();
            // The same turn, passed on to a parent by a child that did not take it.
            const bool passedOn =
                m_open && m_ended && m_burst.kind == Wheel && m_burst.time == time && m_burst.source &&
                watched->isWidgetType() &&
                static_cast<QWidget *>(watched)->isAncestorOf(static_cast<const QWidget *>(m_burst.source));
            if (!passedOn && inPage(watched)) {
                begin(Wheel, watched, time);
                end();
            }
            break;
        }
        case QEvent::Drop:
        case QEvent::InputMethod:
            if (inPage(watched)) {
                QLineEdit *box = editableBox(watched);
                begin(box ? Typing : Plain, watched, 0);
                end();
            }
            break;
        default:
            break;
        }
    });
    return handled;
}

} // namespace pages
