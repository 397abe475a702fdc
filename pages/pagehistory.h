// The undo history of one page. A step is one user action on the page, kept as the page's state before and
// after it. Where a step begins and ends comes from the page's controls: a gesture they report (a drag, a key
// held, a wheel turn), a run of typing in one box, or else the one event that made the change.
#pragma once

#include <QObject>
#include <QString>
#include <QUndoCommand>
#include <QUndoStack>
#include <functional>
#include <initializer_list>
#include <memory>

class QAbstractButton;
class QAction;
class QMenu;
class QWidget;
class TRGBSlider;

namespace pages {

// How many steps a page keeps; the oldest goes first.
inline constexpr int HistoryLimit = 1000;

class THistory : public QObject
{
    Q_OBJECT

public:
    // The history of page from its state now; its Undo and Redo keys work anywhere on the page.
    explicit THistory(QWidget *page);
    ~THistory() override;

    // The page's handlers call this for every change of its work; the first name an action gives is its
    // step's name ("Browser Safe", "Rectangle Color"). Notes that come while a step is put back are its own.
    void noteWork(const QString &what);
    // A view (a tag chosen) changed what the page's state holds without being a step: the next step starts
    // from it.
    void noteView();

    // A control's gesture: every change from its start to its end is one step. A gesture that continues
    // the control's last one (the next wheel turn of a burst) joins that step while no other came between.
    void beginGesture(QObject *control, bool continues = false);
    void endGesture(QObject *control);
    // Takes the steps of these groups and buttons from the gestures they tell, and a group's own actions
    // (a paste, a pick) by their names.
    void follow(std::initializer_list<TRGBSlider *> groups, std::initializer_list<QAbstractButton *> buttons);
    // The changes just noted are typing in box: a run of typing in one box is one step until endRun.
    void continueRun(QObject *box);
    void endRun(QObject *box);

    void undo();
    void redo();
    bool canUndo() const;
    bool canRedo() const;
    // The items "Undo ..." and "Redo ...", also the page's keys.
    QAction *undoAction() const { return m_undoAction; }
    QAction *redoAction() const { return m_redoAction; }
    // A separator and both items at the end of menu.
    void addItemsTo(QMenu *menu);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The page's state as the last step left it becomes the one to compare with.
    virtual void settle() = 0;
    // A step from the settled state to the page's state now, settling on the latter; nullptr when they are
    // equal.
    virtual std::unique_ptr<QUndoCommand> takeStep(const QString &text) = 0;

    // For the steps: writes the page while the history takes no notes.
    void restoreWith(const std::function<void()> &write);

    // The run a step belongs to: steps of one run of one control merge.
    struct Run
    {
        const QObject *source = nullptr;
        quint64 serial = 0;
    };
    static bool joins(const Run &earlier, const Run &later);
    Run currentRun() const { return m_stepRun; }

private:
    // Records the changes noted as a step.
    void record();
    // Records them once the event that made them has returned.
    void recordLater();
    void startRun(const QObject *source, bool continues);
    void updateActions();

    QWidget *m_page;
    QUndoStack *m_stack;
    QAction *m_undoAction;
    QAction *m_redoAction;
    bool m_restoring = false;
    bool m_pending = false;
    bool m_queued = false;
    QString m_what;
    const QObject *m_gesture = nullptr;
    const QObject *m_pendingSource = nullptr;
    const QObject *m_lastSource = nullptr;
    const QObject *m_typedIn = nullptr;
    bool m_runEnded = false;
    quint64 m_run = 0;
    Run m_stepRun;
};

// The history of a page whose state is a plain value: capture reads it, restore writes it.
template<typename State> class TPageHistory final : public THistory
{
public:
    TPageHistory(QWidget *page, std::function<State()> capture, std::function<void(const State &)> restore)
        : THistory(page), m_capture(std::move(capture)), m_restore(std::move(restore))
    {
        m_settledState = m_capture();
    }

private:
    class Step : public QUndoCommand
    {
    public:
        Step(TPageHistory *history, State before, State after, const QString &text, const Run &run)
            : QUndoCommand(text), m_history(history), m_before(std::move(before)), m_after(std::move(after)),
              m_run(run)
        {}

        int id() const override { return m_run.source ? 1 : -1; }
        bool mergeWith(const QUndoCommand *other) override
        {
            const auto *later = static_cast<const Step *>(other);
            if (!THistory::joins(m_run, later->m_run))
                return false;
            m_after = later->m_after;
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
        Run m_run;
        bool m_done = false;
    };

    void settle() override { m_settledState = capturedNow(); }
    std::unique_ptr<QUndoCommand> takeStep(const QString &text) override
    {
        State now = capturedNow();
        if (now == m_settledState)
            return nullptr;
        auto step = std::make_unique<Step>(this, m_settledState, now, text, currentRun());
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

// Undo and redo in an editable box go to actions of the page instead of the box's own history, by the keys
// and by the box's own menu: two histories side by side would undo and redo out of turn. For a drop-down
// box, pass the box: its keys reach its text field past any filter of the field's.
void RouteUndo(QWidget *box, QAction *undo, QAction *redo);

} // namespace pages
