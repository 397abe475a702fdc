// Three channel sliders that mix one colour and show it as a hex string in a chosen notation.
#pragma once

#include "colour/notation.h"
#include "colour/tcolor.h"
#include "controls/notify.h"

#include <QFrame>

class TRGBSlider : public QFrame
{
    Q_OBJECT

public:
    explicit TRGBSlider(QWidget *owner = nullptr);
    ~TRGBSlider() override;

    int Red() const;
    void setRed(int value);
    int Green() const;
    void setGreen(int value);
    int Blue() const;
    void setBlue(int value);
    TColor RGB() const;
    void setRGB(TColor color);
    // Rebuilds the string in the current notation, puts it into the box and returns it.
    QString HexString();
    TLanguage LangType() const;
    void setLangType(TLanguage language);
    TCheckBoxState Grouped() const;
    void setGrouped(TCheckBoxState state);
    const TNotifyEvent &OnChange() const;
    void setOnChange(TNotifyEvent handler);

    // Brings the box up to date, then paints (also what a repaint() of the group runs).
    void Paint();

    // ... private members are the implementer's
};
