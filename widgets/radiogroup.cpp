#include "widgets/radiogroup.h"

#include "platform/application.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QGridLayout>
#include <QRadioButton>
#include <algorithm>

namespace widgets {

TRadioGroup::TRadioGroup(QWidget *parent)
    : QGroupBox(parent), m_group(new QButtonGroup(this)), m_grid(new QGridLayout(this))
{
    m_grid->setContentsMargins(4, 0, 0, 0);
    m_grid->setHorizontalSpacing(4);
    m_grid->setVerticalSpacing(0);
    // An exclusive group checks a button only when it was not checked: one notice per new item.
    connect(m_group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            Q_EMIT clicked();
    });
}

void TRadioGroup::setItems(const QStringList &items)
{
    if (m_items == items)
        return;
    m_items = items;
    const QList<QAbstractButton *> old = m_group->buttons();
    for (QAbstractButton *button : old)
        m_group->removeButton(button);
    qDeleteAll(old);
    for (int i = 0; i < m_items.size(); ++i) {
        auto *item = new QRadioButton(m_items.at(i), this);
        item->installEventFilter(this);
        m_group->addButton(item, i);
    }
    arrange();
}

void TRadioGroup::setColumns(int columns)
{
    columns = std::max(1, columns);
    if (m_columns == columns)
        return;
    m_columns = columns;
    arrange();
}

int TRadioGroup::ItemIndex() const
{
    return m_group->checkedId();
}

void TRadioGroup::setItemIndex(int index)
{
    QRadioButton *chosen = button(index);
    if (chosen) {
        chosen->setChecked(true);
        return;
    }
    QAbstractButton *checked = m_group->checkedButton();
    if (!checked)
        return;
    // An exclusive group keeps one button checked; clearing it takes a moment outside that rule.
    m_group->setExclusive(false);
    checked->setChecked(false);
    m_group->setExclusive(true);
}

bool TRadioGroup::eventFilter(QObject *watched, QEvent *event)
{
    bool redirected = false;
    platform::Guard([&]() {
        if (event->type() != QEvent::FocusIn)
            return;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
            return;
        // Tab enters the group at its first or last button; the selected item is where a key press belongs,
        // or Space would select the other one.
        QAbstractButton *checked = m_group->checkedButton();
        if (checked && checked != watched) {
            checked->setFocus(reason);
            redirected = true;
        }
    });
    return redirected || QGroupBox::eventFilter(watched, event);
}

QRadioButton *TRadioGroup::button(int index) const
{
    return qobject_cast<QRadioButton *>(m_group->button(index));
}

void TRadioGroup::arrange()
{
    for (QAbstractButton *button : m_group->buttons())
        m_grid->removeWidget(button);
    const int count = int(m_items.size());
    const int rows = std::max(1, (count + m_columns - 1) / m_columns);
    for (int column = 0; column < m_grid->columnCount(); ++column)
        m_grid->setColumnStretch(column, column < m_columns ? 1 : 0);
    for (int row = 0; row < m_grid->rowCount(); ++row)
        m_grid->setRowStretch(row, row < rows ? 1 : 0);
    // Column by column, as in a newspaper: the first rows fill the first column.
    for (int i = 0; i < count; ++i)
        m_grid->addWidget(button(i), i % rows, i / rows);
    for (int column = 0; column < m_columns; ++column)
        m_grid->setColumnStretch(column, 1);
    for (int row = 0; row < rows; ++row)
        m_grid->setRowStretch(row, 1);
    m_grid->activate();
}

} // namespace widgets
