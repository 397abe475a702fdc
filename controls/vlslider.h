// One colour channel: a track bar from 0 to 255 with hex and decimal readouts that open entry boxes.
#pragma once

#include "controls/notify.h"

#include <QFrame>
#include <QString>

class TvlSlider : public QFrame
{
    Q_OBJECT

public:
    explicit TvlSlider(QWidget *owner = nullptr);
    ~TvlSlider() override;

    int Value() const;
    void setValue(int value);
    QString HexValue() const;
    // Raises platform::EConvertError for a text that is not hexadecimal; nothing changes then.
    void setHexValue(const QString &text);
    int Previous() const;
    int StepSize() const;
    void setStepSize(int step);
    int JumpSize() const;
    void setJumpSize(int jump);
    const TNotifyEvent &OnChange() const;
    // Replaces the handler, the internal default one included.
    void setOnChange(TNotifyEvent handler);

    // ... private members are the implementer's
};
