// A channel slider's readout: plain text that reports clicks.
#pragma once

#include "platform/clicktracker.h"
#include "platform/label.h"

class TReadout : public platform::Label
{
    Q_OBJECT

public:
    explicit TReadout(QWidget *parent);

    // Shows the text and sizes the readout to it.
    void setCaption(const QString &text);
    // Said before the shown text to assistive technology, such as "Red hex".
    void setAccessiblePrefix(const QString &prefix);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void updateAccessibleName();

    QString m_prefix;
    platform::ClickTracker m_click;
};
