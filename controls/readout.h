// A channel slider's readout: plain text that reports clicks.
#pragma once

#include "widgets/label.h"

#include <QColor>
#include <QHash>
#include <QSize>
#include <QStaticText>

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
    // A colour to fill the readout's place with before its text is drawn, that of what lies beneath it;
    // invalid to draw over what lies beneath, which then paints first.
    void setGround(const QColor &ground);

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void updateAccessibleName();

    QString m_prefix;
    QColor m_ground;
    // The table of the readout's face of the moment; shared, never freed before the program ends.
    FittedSizes *m_sizes;
    // The texts laid out in that face, shared the same way.
    QHash<QString, QStaticText> *m_laidTexts;
};
