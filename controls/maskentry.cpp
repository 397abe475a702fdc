#include "controls/maskentry.h"

#include "platform/application.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

namespace {

constexpr QChar Blank = QLatin1Char('_');

} // namespace

TMaskEntry::TMaskEntry(const QString &mask, QWidget *parent) : QLineEdit(parent)
{
    setInputMask(mask);
    setAcceptDrops(false);
}

QString TMaskEntry::maskedText() const
{
    QString text = displayText();
    text.replace(Blank, QLatin1Char(' '));
    return text;
}

bool TMaskEntry::optionalAt(int position) const
{
    // The mask's own characters: optional ones are lower case, '0' is an optional digit.
    const QString mask = inputMask().section(QLatin1Char(';'), 0, 0);
    int at = 0;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        QChar c = mask.at(i);
        if (c == QLatin1Char('>') || c == QLatin1Char('<') || c == QLatin1Char('!'))
            continue;
        if (c == QLatin1Char('\\') && i + 1 < mask.size())
            c = mask.at(++i);
        if (at++ == position)
            return c.isLower() || c == QLatin1Char('0');
    }
    return false;
}

void TMaskEntry::keyPressEvent(QKeyEvent *event)
{
    platform::Guard([&]() {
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
        default:
            break;
        }
        const QString typed = event->text();
        if (typed.size() == 1 && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const QChar c = typed.front();
            // The mask's letters and digits are any script's; the boxes take ASCII only.
            if (c.unicode() > 0x7E) {
                event->accept();
                return;
            }
            // A typed blank leaves an optional position empty, as the mask's own blank does.
            if (c == QLatin1Char(' ')) {
                if (!optionalAt(hasSelectedText() ? selectionStart() : cursorPosition())) {
                    event->accept();
                    return;
                }
                QKeyEvent blank(event->type(), event->key(), event->modifiers(), QString(Blank));
                QLineEdit::keyPressEvent(&blank);
                event->setAccepted(blank.isAccepted());
                return;
            }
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
        QMenu *menu = createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // Ctrl+X belongs to the menu's Exit; Shift+Delete is the cut that reaches the box.
        for (QAction *action : menu->actions()) {
            const QString label = action->text().section(QLatin1Char('\t'), 0, 0);
            if (label == QLineEdit::tr("Cu&t"))
                action->setText(label + QLatin1Char('\t') +
                                QKeySequence(Qt::SHIFT | Qt::Key_Delete).toString(QKeySequence::NativeText));
        }
        menu->popup(event->globalPos());
    });
}
