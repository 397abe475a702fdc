// A framed set of mutually exclusive choices laid out in columns, one of them (or none) selected.
#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

namespace widgets {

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
    int ItemIndex() const;
    // Selecting another item checks it and emits clicked() once; -1 (or any index that names no item)
    // clears the selection without a notification.
    void setItemIndex(int index);

    QRadioButton *button(int index) const;

Q_SIGNALS:
    // An item became selected, by the user or through setItemIndex().
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void arrange();

    QStringList m_items;
    // The item's index is the button's id.
    QButtonGroup *m_group;
    QGridLayout *m_grid;
    int m_columns = 1;
};

} // namespace widgets
