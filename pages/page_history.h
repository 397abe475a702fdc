// The undo history of one page. A step is one user action on the page (a drag, a key held, a burst of wheel
// turns on one slider, a run of typing in one box, a button), kept as the page's state before and after it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUndoCommand>
#include <QUndoStack>
#include <functional>
#include <memory>

class QAction;
class QKeyEvent;
class QMenu;
class QWidget;

namespace pages {

// How many steps a page keeps; the oldest goes first.
inline constexpr int HistoryLimit = 1000;

class THistory : public QObject
{
    Q_OBJECT

public:
    // Watches the user's input to page from now on.
    explicit THistory(QWidget *page);
    ~THistory() override;

    // The page's handlers call this for every change the user's action makes; the first name an action
    // gives is its step's name ("Browser Safe", "Rectangle Color").
    void noteWork(const QString &what);
    // While an undo or a redo writes the page, its handlers record nothing.
    bool restoring() const { return m_restoring; }

    void undo();
    void redo();
    bool canUndo() const;
    bool canRedo() const;
    // The popup menu's items "Undo ..." and "Redo ...", made on the first call and kept up to date.
    QAction *undoAction();
    QAction *redoAction();
    // A separator and both items at the end of menu.
    void addItemsTo(QMenu *menu);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The page's state as the last action left it becomes the one to compare with.
    virtual void settle() = 0;
    // A step from the settled state to the page's state now, settling on the latter; nullptr when they are
    // equal.
    virtual std::unique_ptr<QUndoCommand> takeStep(const QString &text) = 0;

    // For the steps: writes the page under restoring().
    void restoreWith(const std::function<void()> &write);

    // Which steps merge: typing in one box and a burst of wheel turns on one slider.
    struct Burst
    {
        int kind = -1;
        const QObject *source = nullptr;
        quint64 run = 0;
        quint64 time = 0;
    };
    static bool joins(const Burst &earlier, const Burst &later);
    Burst currentBurst() const { return m_burst; }

private:
    enum Kind
    {
        Plain = -1,
        Typing = 1,
        Wheel = 2
    };

    bool inPage(QObject *watched) const;
    void begin(Kind kind, QObject *source, quint64 time);
    void end();
    // Records the action that has ended, and the one still going on when withOpen.
    void flush(bool withOpen = false);
    void push(std::unique_ptr<QUndoCommand> step);
    bool undoKey(QKeyEvent *event);
    QUndoStack *stack();
    void updateActions();

    QWidget *m_page;
    QUndoStack *m_stack = nullptr;
    QAction *m_undoAction = nullptr;
    QAction *m_redoAction = nullptr;
    bool m_restoring = false;
    bool m_open = false;
    bool m_ended = false;
    bool m_worked = false;
    QString m_what;
    QSet<int> m_keysHeld;
    Burst m_burst;
    quint64 m_run = 0;
    bool m_settled = false;
};

// The history of a page whose state is a plain value: capture reads it, restore writes it.
template<typename State> class TPageHistory final : public THistory
{
public:
    TPageHistory(QWidget *page, std::function<State()> capture, std::function<void(const State &)> restore)
        : THistory(page), m_capture(std::move(capture)), m_restore(std::move(restore))
    {}

private:
    class Step : public QUndoCommand
    {
    public:
        Step(TPageHistory *history, State before, State after, const QString &text, const Burst &burst)
            : QUndoCommand(text), m_history(history), m_before(std::move(before)), m_after(std::move(after)),
              m_burst(burst)
        {}

        int id() const override { return m_burst.kind; }
        bool mergeWith(const QUndoCommand *other) override
        {
            const auto *later = static_cast<const Step *>(other);
            if (!THistory::joins(m_burst, later->m_burst))
                return false;
            m_after = later->m_after;
            m_burst.time = later->m_burst.time;
            // Typing that is typed away again leaves no step.
            setObsolete(m_after == m_before);
            return true;
        }
        void undo() override { m_history->write(m_before); }
        void redo() override
        {
            // The first redo is the user's own change, already made.
            if (m_done)
                m_history->write(m_after);
            m_done = true;
        }

    private:
        TPageHistory *m_history;
        State m_before;
        State m_after;
        Burst m_burst;
        bool m_done = false;
    };

    void settle() override { m_settledState = capturedNow(); }
    std::unique_ptr<QUndoCommand> takeStep(const QString &text) override
    {
        State now = capturedNow();
        if (now == m_settledState)
            return nullptr;
        auto step = std::make_unique<Step>(this, m_settledState, now, text, currentBurst());
        m_settledState = std::move(now);
        return step;
    }
    State capturedNow() const
    {
        State now = m_capture();
        if constexpr (requires(State & a, const State &b) { ShareTexts(a, b); })
            ShareTexts(now, m_settledState);
        return now;
    }
    void write(const State &state)
    {
        restoreWith([&]() { m_restore(state); });
        m_settledState = state;
    }

    std::function<State()> m_capture;
    std::function<void(const State &)> m_restore;
    State m_settledState{};
};

} // namespace pages
