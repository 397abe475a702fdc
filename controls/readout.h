// A channel slider's readout: plain text that reports clicks.
#pragma once

#include "widgets/label.h"

#include <QHash>
#include <QSize>

class TReadout : public widgets::ClickableLabel
{
    Q_OBJECT

public:
    // Sizes by text, for one face.
    using FittedSizes = QHash<QString, QSize>;

    explicit TReadout(QWidget *parent);

    // Shows the text and sizes the readout to it.
    void setCaption(const QString &text);
    // Said before the shown text to assistive technology, such as "Red hex".
    void setAccessiblePrefix(const QString &prefix);

protected:
    void changeEvent(QEvent *event) override;

private:
    void updateAccessibleName();

    QString m_prefix;
    // The table of the readout's face of the moment; shared, never freed before the program ends.
    FittedSizes *m_sizes;
};
