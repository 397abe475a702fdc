#include "controls/maskentry.h"

#include "platform/application.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QValidator>

namespace {

constexpr QChar EmptyPosition = QLatin1Char('_');

bool isAsciiLetterOrDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

// The box edits its text itself; this keeps any other way in (an input method, a drop) to the mask's shape.
class MaskValidator : public QValidator
{
public:
    explicit MaskValidator(TMaskEntry *entry) : QValidator(entry), m_entry(entry) {}

    State validate(QString &input, int &) const override
    {
        if (input.size() != m_entry->maxLength())
            return Invalid;
        for (qsizetype i = 0; i < input.size(); ++i) {
            if (input.at(i) == EmptyPosition)
                continue;
            if (m_entry->admits(i, input.at(i)))
                continue;
            if (!m_entry->admits(i, input.at(i).toUpper()))
                return Invalid;
            input[i] = input.at(i).toUpper();
        }
        return Acceptable;
    }

private:
    TMaskEntry *m_entry;
};

} // namespace

TMaskEntry::TMaskEntry(QList<Position> positions, bool upperCase, QWidget *parent)
    : QLineEdit(parent), m_positions(std::move(positions)), m_upperCase(upperCase)
{
    setMaxLength(int(m_positions.size()));
    setText(QString(m_positions.size(), EmptyPosition));
    setValidator(new MaskValidator(this));
    setAcceptDrops(false);
}

QString TMaskEntry::maskedText() const
{
    QString text = this->text();
    text.replace(EmptyPosition, QLatin1Char(' '));
    return text;
}

bool TMaskEntry::admits(qsizetype position, QChar c) const
{
    if (position < 0 || position >= m_positions.size() || c != cased(c))
        return false;
    switch (m_positions.at(position)) {
    case Position::LetterOrDigit:
        return isAsciiLetterOrDigit(c);
    case Position::OptionalLetterOrDigit:
        return isAsciiLetterOrDigit(c) || c == QLatin1Char(' ');
    case Position::OptionalDigit:
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(' ');
    }
    return false;
}

qsizetype TMaskEntry::clearSelection(QString &text) const
{
    if (!hasSelectedText())
        return cursorPosition();
    const qsizetype start = selectionStart();
    const qsizetype end = start + selectedText().size();
    for (qsizetype i = start; i < end && i < text.size(); ++i)
        text[i] = EmptyPosition;
    return start;
}

void TMaskEntry::typeText(const QString &typed)
{
    QString text = this->text();
    qsizetype position = hasSelectedText() ? selectionStart() : cursorPosition();
    // A character that fits nowhere leaves the box, its selection included, as it was.
    if (typed.isEmpty() || !admits(position, cased(typed.front())))
        return;
    position = clearSelection(text);
    for (const QChar typedChar : typed) {
        const QChar c = cased(typedChar);
        if (!admits(position, c))
            continue;
        text[position] = c;
        ++position;
    }
    setText(text);
    setCursorPosition(int(position));
}

void TMaskEntry::erase(bool backwards)
{
    QString text = this->text();
    qsizetype position = cursorPosition();
    if (hasSelectedText()) {
        position = clearSelection(text);
    } else if (backwards) {
        if (position == 0)
            return;
        text[--position] = EmptyPosition;
    } else {
        if (position >= text.size())
            return;
        text[position] = EmptyPosition;
    }
    setText(text);
    setCursorPosition(int(position));
}

void TMaskEntry::cutSelection()
{
    if (!hasSelectedText())
        return;
    copy();
    erase(false);
}

void TMaskEntry::pasteClipboard()
{
    if (const QClipboard *clipboard = QGuiApplication::clipboard())
        typeText(clipboard->text());
}

void TMaskEntry::keyPressEvent(QKeyEvent *event)
{
    platform::Guard([&]() {
        // Before the bare keys: Shift+Delete cuts.
        if (event == QKeySequence::Paste) {
            event->accept();
            pasteClipboard();
            return;
        }
        if (event == QKeySequence::Cut) {
            event->accept();
            cutSelection();
            return;
        }
        if (event == QKeySequence::Undo || event == QKeySequence::Redo) {
            event->accept();
            return;
        }
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            Q_EMIT enterPressed();
            return;
        case Qt::Key_Escape:
            event->accept();
            Q_EMIT escapePressed();
            return;
        case Qt::Key_Backspace:
            event->accept();
            erase(true);
            return;
        case Qt::Key_Delete:
            event->accept();
            erase(false);
            return;
        default:
            break;
        }
        const QString typed = event->text();
        const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (plain && !typed.isEmpty() && typed.front().isPrint()) {
            event->accept();
            typeText(typed);
            return;
        }
        QLineEdit::keyPressEvent(event);
    });
}

void TMaskEntry::focusOutEvent(QFocusEvent *event)
{
    platform::Guard([&]() {
        QLineEdit::focusOutEvent(event);
        // A popup menu or another window taking the focus for a while does not close the box.
        if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
            Q_EMIT focusLeft();
    });
}

void TMaskEntry::contextMenuEvent(QContextMenuEvent *event)
{
    platform::Guard([&]() {
        // The standard menu would edit the text behind the mask's back; this one types through it.
        auto *menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        const auto add = [this, menu](const QString &text, const QKeySequence &keys, bool enabled,
                                      auto handler) {
            QString label = text;
            if (!keys.isEmpty())
                label += QLatin1Char('\t') + keys.toString(QKeySequence::NativeText);
            QAction *action = menu->addAction(label);
            action->setEnabled(enabled);
            connect(action, &QAction::triggered, this, handler);
        };
        const QClipboard *clipboard = QGuiApplication::clipboard();
        // Ctrl+X belongs to the menu's Exit; Shift+Delete is the cut that reaches the box.
        add(tr("Cu&t"), QKeySequence(Qt::SHIFT | Qt::Key_Delete), hasSelectedText(),
            &TMaskEntry::cutSelection);
        add(tr("&Copy"), QKeySequence::Copy, hasSelectedText(), &QLineEdit::copy);
        add(tr("&Paste"), QKeySequence::Paste, clipboard && !clipboard->text().isEmpty(),
            &TMaskEntry::pasteClipboard);
        add(tr("Delete"), QKeySequence(), hasSelectedText(), [this]() { erase(false); });
        menu->addSeparator();
        add(tr("Select All"), QKeySequence::SelectAll, true, &QLineEdit::selectAll);
        menu->popup(event->globalPos());
    });
}
