// A framed set of mutually exclusive choices laid out in columns, one of them (or none) selected.
#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QRadioButton;

namespace platform {

class TRadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    explicit TRadioGroup(QWidget *parent = nullptr);

    QStringList Items() const { return m_items; }
    // Replaces the choices; none is selected afterwards, and nobody is told.
    void setItems(const QStringList &items);
    int Columns() const { return m_columns; }
    void setColumns(int columns);
    // -1 when no item is selected.
    int ItemIndex() const { return m_itemIndex; }
    // Selecting another item checks it and emits clicked() once; -1 (or any index that names no item)
    // clears the selection without a notification.
    void setItemIndex(int index);

    QRadioButton *button(int index) const;

Q_SIGNALS:
    // An item became selected, by the user or through setItemIndex().
    void clicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void arrange();
    void buttonToggled(int index, bool checked);

    QStringList m_items;
    QList<QRadioButton *> m_buttons;
    int m_columns = 1;
    int m_itemIndex = -1;
};

} // namespace platform
