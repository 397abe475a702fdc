#include "controls/colortransfer.h"

#include "controls/groupmenu.h"
#include "controls/rgbslider.h"
#include "platform/application.h"
#include "platform/clipboard.h"
#include "platform/services.h"

#include <QApplication>
#include <QColor>
#include <QContextMenuEvent>
#include <QDrag>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace controls {

namespace {

color::ColorReading Refused(QString problem)
{
    return {std::nullopt, std::move(problem)};
}

QString Expected()
{
    return QLatin1String("; expected ") + QLatin1String(color::AcceptedColorForms);
}

// Key_Menu reaches a widget as a key where the platform does not make it a context menu event.
bool IsMenuKey(const QKeyEvent &key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

// Where Qt itself opens a keyboard's context menu: at the control's text cursor, or its middle.
QPoint KeyboardMenuPlace(const QWidget &control)
{
    return control.mapToGlobal(control.inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
}

// Whether a point lies on the box's selection, found from the cursor, which stands at one end of it.
bool OnSelection(const QLineEdit &box, const QPoint &at)
{
    if (!box.hasSelectedText())
        return false;
    const int cursorX = box.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    const int width = box.fontMetrics().horizontalAdvance(box.selectedText());
    const int left = box.cursorPosition() == box.selectionStart() ? cursorX : cursorX - width;
    return at.x() >= left && at.x() < left + width;
}

} // namespace

color::ColorReading ReadMimeColor(const QMimeData *data, TLanguage shown)
{
    if (data && data->hasColor()) {
        const QColor color = qvariant_cast<QColor>(data->colorData()).toRgb();
        if (color.isValid() && color.alpha() == 255)
            return {TColor::fromRgb(color.red(), color.green(), color.blue()), {}};
        if (color.isValid())
            return Refused(
                QStringLiteral("its colour is not opaque; expected a colour without transparency"));
    }
    if (!data || data->formats().isEmpty())
        return Refused(QLatin1String("it is empty") + Expected());
    if (!data->hasText())
        return Refused(
            QLatin1String(data->hasImage() ? "it holds an image and no text" : "it holds no text") +
            Expected());
    const QString text = data->text();
    if (text.isEmpty())
        return Refused(QLatin1String("its text is empty") + Expected());
    color::ColorReading reading = color::ReadShownColor(text, shown);
    if (!reading.color)
        reading.problem.prepend(QLatin1String("its text "));
    return reading;
}

QMimeData *ColorMimeData(TRGBSlider &group)
{
    auto *data = new QMimeData;
    data->setText(group.HexString());
    const TColor color = group.RGB();
    data->setColorData(QColor(color.red(), color.green(), color.blue()));
    return data;
}

void ApplyColor(TRGBSlider &group, TColor color, const QString &action)
{
    ApplyColor(group, {color, {}}, action);
}

void ApplyColor(TRGBSlider &group, const color::ColorReading &reading, const QString &action)
{
    // Coupling would move the other channels by each step and leave a colour nobody pasted.
    group.applyColor(*reading.color, action, reading.mappedBy);
}

void PasteColor(TRGBSlider &group)
{
    const color::ColorReading reading = ReadMimeColor(platform::ClipboardData(), group.LangType());
    if (!reading.color) {
        platform::services().showMessage(
            {QStringLiteral("Huemill"),
             QLatin1String("The clipboard holds no colour: ") + reading.problem + QLatin1Char('.'),
             platform::MessageIcon::Information, platform::MessageButtons::Ok});
        return;
    }
    ApplyColor(group, reading, QStringLiteral("Paste Color"));
}

void CopyColor(TRGBSlider &group)
{
    platform::SetClipboardData(ColorMimeData(group));
}

TColorTransfer::TColorTransfer(TRGBSlider *group, QLineEdit *hexBox)
    : QObject(group), m_group(group), m_hexBox(hexBox)
{
    group->setAcceptDrops(true);
    // A read-only box takes no drop; refusing here keeps the whole group one target, entered once.
    hexBox->setAcceptDrops(false);
    group->installEventFilter(this);
    hexBox->installEventFilter(this);
}

bool TColorTransfer::eventFilter(QObject *watched, QEvent *event)
{
    bool handled = false;
    platform::Guard([&] { handled = watched == m_hexBox ? hexBoxEvent(event) : groupEvent(event); });
    return handled;
}

bool TColorTransfer::groupEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Keys that the focused control leaves reach its group; an entry box keeps its own paste.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Paste)) {
            PasteColor(*m_group);
            return true;
        }
        if (IsMenuKey(*key)) {
            // The focused control's own menu, as a right click on it gives: an entry box keeps its own.
            QWidget *focus = QApplication::focusWidget();
            if (!focus || (focus != m_group && !m_group->isAncestorOf(focus)))
                focus = m_group;
            const QPoint place = KeyboardMenuPlace(*focus);
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, focus->mapFromGlobal(place), place,
                                   key->modifiers());
            QApplication::sendEvent(focus, &menu);
            return true;
        }
        return false;
    }
    case QEvent::ContextMenu:
        GroupMenu(*m_group)->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    case QEvent::DragEnter:
        m_dragData = nullptr;
        [[fallthrough]];
    case QEvent::DragMove: {
        auto *drag = static_cast<QDropEvent *>(event);
        // Anything but one colour is refused here, so the cursor shows that a drop would do nothing.
        if (dragReading(drag->mimeData()).color)
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::DragLeave:
        m_dragData = nullptr;
        return false;
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const color::ColorReading reading = dragReading(drop->mimeData());
        m_dragData = nullptr;
        if (!reading.color) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        ApplyColor(*m_group, reading, QStringLiteral("Drop Color"));
        return true;
    }
    default:
        return false;
    }
}

const color::ColorReading &TColorTransfer::dragReading(const QMimeData *data)
{
    // A long text costs a long parse; a drag's data stays the same from its enter to its drop.
    if (!data || data != m_dragData) {
        m_dragData = data;
        m_dragReading = ReadMimeColor(data, m_group->LangType());
    }
    return m_dragReading;
}

bool TColorTransfer::hexBoxEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Read-only, the box would swallow the key and paste nothing.
        if (key->matches(QKeySequence::Paste)) {
            PasteColor(*m_group);
            return true;
        }
        if (IsMenuKey(*key)) {
            openHexBoxMenu(KeyboardMenuPlace(*m_hexBox));
            return true;
        }
        return false;
    }
    case QEvent::ContextMenu:
        openHexBoxMenu(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    case QEvent::MouseButtonPress: {
        auto *press = static_cast<QMouseEvent *>(event);
        m_pressedAt = press->position().toPoint();
        m_pressedOnSelection = press->button() == Qt::LeftButton && press->modifiers() == Qt::NoModifier &&
                               OnSelection(*m_hexBox, m_pressedAt);
        // As in Qt's line edits, a press on the selection keeps it for a drag; any other press selects.
        return m_pressedOnSelection;
    }
    case QEvent::MouseButtonRelease:
        if (!m_pressedOnSelection)
            return false;
        // A click on the selection, not a drag: it ends the selection, as Qt's line edits do.
        m_pressedOnSelection = false;
        m_hexBox->deselect();
        return true;
    case QEvent::MouseMove: {
        auto *move = static_cast<QMouseEvent *>(event);
        if (!m_pressedOnSelection)
            return false;
        if (!(move->buttons() & Qt::LeftButton) ||
            (move->position().toPoint() - m_pressedAt).manhattanLength() < QApplication::startDragDistance())
            return true;
        m_pressedOnSelection = false;
        // The selection stands for the colour: it goes out whole, as text and as colour data.
        auto *drag = new QDrag(m_hexBox);
        drag->setMimeData(ColorMimeData(*m_group));
        drag->exec(Qt::CopyAction);
        return true;
    }
    default:
        return false;
    }
}

void TColorTransfer::openHexBoxMenu(const QPoint &globalPos)
{
    QMenu *menu = m_hexBox->createStandardContextMenu();
    menu->setObjectName(QStringLiteral("hex_menu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    AddGroupItems(*menu, *m_group);
    menu->popup(globalPos);
}

} // namespace controls
