#include "platform/label.h"

namespace platform {

Label::Label(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

Label::Label(const QString &text, QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    // No fixed accessible name: a screen reader reads the text the label shows now, not the first one.
    setText(text);
}

} // namespace platform
