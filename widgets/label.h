// A label that shows its text as written: markup-like text ("<font tag></font>") stays visible.
#pragma once

#include "widgets/clicktracker.h"

#include <QLabel>

namespace widgets {

class Label : public QLabel
{
    Q_OBJECT

public:
    explicit Label(QWidget *parent = nullptr);
    Label(const QString &text, QWidget *parent);
};

// A label that reports a left click, a press and a release on it; the click goes to no parent.
class ClickableLabel : public Label
{
    Q_OBJECT

public:
    using Label::Label;

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ClickTracker m_click;
};

} // namespace widgets
