// A channel slider's readout: plain text that reports clicks.
#pragma once

#include "widgets/label.h"

class TReadout : public widgets::ClickableLabel
{
    Q_OBJECT

public:
    explicit TReadout(QWidget *parent);

    // Shows the text and sizes the readout to it.
    void setCaption(const QString &text);
    // Said before the shown text to assistive technology, such as "Red hex".
    void setAccessiblePrefix(const QString &prefix);

private:
    void updateAccessibleName();

    QString m_prefix;
};
