// A channel slider's readout: plain text that reports clicks.
#pragma once

#include "widgets/label.h"

#include <QColor>
#include <memory>

class TReadout : public widgets::ClickableLabel
{
    Q_OBJECT

public:
    // The sizes and layouts of texts that all readouts of one face share.
    struct Face;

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
    // What the readouts of the readout's face of the moment have measured and laid out, shared by them all.
    std::shared_ptr<Face> m_face;
};
