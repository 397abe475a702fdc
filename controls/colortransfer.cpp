#include "controls/colortransfer.h"

#include "controls/groupmenu.h"
#include "controls/rgbslider.h"
#include "platform/application.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QColor>
#include <QContextMenuEvent>
#include <QDrag>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

namespace controls {

colour::ColorReading ReadMimeColor(const QMimeData *data, TLanguage shown)
{
    if (data && data->hasColor()) {
        const QColor color = qvariant_cast<QColor>(data->colorData()).toRgb();
        if (color.isValid() && color.alpha() == 255)
            return {TColor::fromRgb(color.red(), color.green(), color.blue()), {}};
        if (color.isValid())
            return {std::nullopt, QStringLiteral("is not opaque; expected a colour without transparency")};
    }
    return colour::ReadShownColor(data && data->hasText() ? data->text() : QString(), shown);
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
    // Coupling would move the other channels by each step and leave a colour nobody pasted.
    group.applyColor(color, action);
}

void PasteColor(TRGBSlider &group)
{
    const colour::ColorReading reading = ReadMimeColor(platform::ClipboardData(), group.LangType());
    if (!reading.color) {
        platform::InformationBox(QLatin1String("The clipboard holds no colour: its text ") + reading.problem +
                                 QLatin1Char('.'));
        return;
    }
    ApplyColor(group, *reading.color, QStringLiteral("Paste Color"));
}

void CopyColor(TRGBSlider &group)
{
    platform::SetClipboardData(ColorMimeData(group));
}

TColorTransfer::TColorTransfer(TRGBSlider *group, QLineEdit *hexBox)
    : QObject(group), m_group(group), m_hexBox(hexBox)
{
    group->setAcceptDrops(true);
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
    case QEvent::KeyPress:
        // Keys that the focused slider leaves reach its group; an entry box keeps its own paste.
        if (static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
            PasteColor(*m_group);
            return true;
        }
        return false;
    case QEvent::ContextMenu:
        GroupMenu(*m_group)->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDropEvent *>(event);
        // Anything but one colour is refused here, so the cursor shows that a drop would do nothing.
        if (ReadMimeColor(drag->mimeData(), m_group->LangType()).color)
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const colour::ColorReading reading = ReadMimeColor(drop->mimeData(), m_group->LangType());
        if (!reading.color) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        ApplyColor(*m_group, *reading.color, QStringLiteral("Drop Color"));
        return true;
    }
    default:
        return false;
    }
}

bool TColorTransfer::hexBoxEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *press = static_cast<QMouseEvent *>(event);
        m_pressed = press->button() == Qt::LeftButton;
        m_pressedAt = press->position().toPoint();
        return false;
    }
    case QEvent::MouseButtonRelease:
        m_pressed = false;
        return false;
    case QEvent::MouseMove: {
        auto *move = static_cast<QMouseEvent *>(event);
        if (!m_pressed || !(move->buttons() & Qt::LeftButton) ||
            (move->position().toPoint() - m_pressedAt).manhattanLength() < QApplication::startDragDistance())
            return false;
        m_pressed = false;
        auto *drag = new QDrag(m_hexBox);
        drag->setMimeData(ColorMimeData(*m_group));
        drag->exec(Qt::CopyAction);
        return true;
    }
    default:
        return false;
    }
}

} // namespace controls
