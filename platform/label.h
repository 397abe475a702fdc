// A label that shows its text as written: markup-like text ("<font tag></font>") stays visible.
#pragma once

#include <QLabel>

namespace platform {

class Label : public QLabel
{
    Q_OBJECT

public:
    explicit Label(QWidget *parent = nullptr);
    Label(const QString &text, QWidget *parent);
};

} // namespace platform
