/*
 * Builds one radio button per item and keeps the stored index in step with their check states. A
 * user's click and a programmed choice take the same path: the button's toggled signal reaches
 * buttonToggled(), which records the index and notifies. Clearing bypasses that path. New items,
 * another column count, a resize and a font or style change all end in arrange().
 */
#include "platform/radiogroup.h"

#include "platform/application.h"

#include <QEvent>
#include <QRadioButton>
#include <algorithm>

namespace platform {

TRadioGroup::TRadioGroup(QWidget *parent) : QGroupBox(parent) {}

void TRadioGroup::setItems(const QStringList &items)
{
    if (m_items == items)
        return;
    m_items = items;
    m_itemIndex = -1;
    qDeleteAll(m_buttons);
    m_buttons.clear();
    for (int i = 0; i < m_items.size(); ++i) {
        auto *button = new QRadioButton(m_items.at(i), this);
        connect(button, &QRadioButton::toggled, this, [this, i](bool on) { buttonToggled(i, on); });
        // A child added to a parent already on screen stays hidden until it is shown.
        button->show();
        m_buttons.append(button);
    }
    arrange();
}

void TRadioGroup::setColumns(int columns)
{
    // arrange() divides by this number, so it must not be zero.
    columns = std::max(1, columns);
    if (m_columns == columns)
        return;
    m_columns = columns;
    arrange();
}

void TRadioGroup::setItemIndex(int index)
{
    if (index < 0 || index >= m_buttons.size())
        index = -1;
    // Also ends the case of -1 while nothing is selected, so below m_itemIndex names an existing
    // button.
    if (index == m_itemIndex)
        return;
    if (index >= 0) {
        // The button's toggle stores the index and notifies.
        m_buttons.at(index)->setChecked(true);
        return;
    }
    QRadioButton *checked = m_buttons.at(m_itemIndex);
    m_itemIndex = -1;
    // An exclusive button cannot be unchecked while it stays exclusive.
    checked->setAutoExclusive(false);
    checked->setChecked(false);
    checked->setAutoExclusive(true);
}

QRadioButton *TRadioGroup::button(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index) : nullptr;
}

void TRadioGroup::buttonToggled(int index, bool checked)
{
    // A change of choice toggles two buttons; the one going off is ignored, so clicked() comes
    // once.
    if (!checked || index == m_itemIndex)
        return;
    m_itemIndex = index;
    Q_EMIT clicked();
}

void TRadioGroup::resizeEvent(QResizeEvent *event)
{
    Guard([&]() {
        QGroupBox::resizeEvent(event);
        arrange();
    });
}

void TRadioGroup::changeEvent(QEvent *event)
{
    Guard([&]() {
        QGroupBox::changeEvent(event);
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            arrange();
    });
}

void TRadioGroup::arrange()
{
    if (m_buttons.isEmpty())
        return;
    const QRect area = contentsRect();
    // Rounded up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows, filled 3, 3 and 1.
    const int rows = int((m_buttons.size() + m_columns - 1) / m_columns);
    const int cellWidth = area.width() / m_columns;
    const int cellHeight = area.height() / rows;
    // Column by column, as in a newspaper: the first rows fill the first column.
    for (int i = 0; i < m_buttons.size(); ++i) {
        QRadioButton *button = m_buttons.at(i);
        const int height = std::min(button->sizeHint().height(), cellHeight);
        const int column = i / rows;
        const int row = i % rows;
        const int top = area.top() + row * cellHeight + (cellHeight - height) / 2;
        button->setGeometry(area.left() + column * cellWidth + 4, top, cellWidth - 4, height);
    }
}

} // namespace platform
