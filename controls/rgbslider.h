// Three channel sliders that mix one colour and show it as a hex string in a chosen notation.
#pragma once

#include "color/notation.h"
#include "color/tcolor.h"
#include "controls/notify.h"
#include "widgets/panel.h"

#include <QPalette>
#include <optional>

class QCheckBox;
class QLineEdit;
class TvlSlider;
class TGroupContextMenu;
namespace controls {
class TScreenPick;
}
namespace widgets {
class Label;
}

class TRGBSlider : public widgets::TPanel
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
    // setRGB with the channels uncoupled, whatever Grouped shows: puts back a colour exactly.
    void setRGBUncoupled(TColor color);
    // Rebuilds the string in the current notation, puts it into the box and returns it.
    QString HexString();
    TLanguage LangType() const;
    // Only stores the notation (a value outside TLanguage throws std::out_of_range).
    void setLangType(TLanguage language);
    TCheckBoxState Grouped() const;
    void setGrouped(TCheckBoxState state);
    const TNotifyEvent &OnChange() const;
    void setOnChange(TNotifyEvent handler);

    // The published Paint keeps its name: it brings the hex box up to date and schedules a repaint.
    void Paint();

    // Puts a colour in as one action of the user's, named by action ("Paste Color"), uncoupled. mappedBy:
    // how far the colour was moved into sRGB, in deltaEOK, when it lay outside; the group's hint and its
    // accessible description tell it until the colour changes again by any other means.
    void applyColor(TColor color, const QString &action, std::optional<double> mappedBy = std::nullopt);
    // Set while the colour shown is one that applyColor brought into sRGB.
    std::optional<double> MappedBy() const;

    // The group's context menu, made on the first call.
    TGroupContextMenu *contextMenu();

    // The channels themselves, for focus and for the benchmark's watches.
    TvlSlider *RedSlider() const { return m_red; }
    TvlSlider *GreenSlider() const { return m_green; }
    TvlSlider *BlueSlider() const { return m_blue; }

    // The group's Pick from Screen, made on the first call.
    controls::TScreenPick &ScreenPick();

Q_SIGNALS:
    // A gesture of the user's on one of the channels; see TvlSlider.
    void gestureStarted(QObject *channel, bool continuesBurst);
    void gestureFinished(QObject *channel);
    // The writes that follow, until the change notifications of applyColor are done, are that action.
    void actionStarted(const QString &action);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void groundChange() override;

private:
    void RedChange(QObject *Sender);
    void GreenChange(QObject *Sender);
    void BlueChange(QObject *Sender);
    // One handler for the three channels: the moved one and the other two in the order they follow it.
    void ChannelChange(TvlSlider *moved, TvlSlider *first, TvlSlider *second);
    void UpdateHexString();
    void placeHexBox();
    void setMappedBy(std::optional<double> mappedBy);

    QCheckBox *m_groupedBox = nullptr;
    QLineEdit *m_hexBox = nullptr;
    widgets::Label *m_hexCaption = nullptr;
    widgets::Label *m_decCaption = nullptr;
    TvlSlider *m_red = nullptr;
    TvlSlider *m_green = nullptr;
    TvlSlider *m_blue = nullptr;
    TGroupContextMenu *m_menu = nullptr;
    controls::TScreenPick *m_screenPick = nullptr;

    // The one palette the three track bars draw with.
    QPalette m_barPalette;
    TNotifyEvent m_onChange;
    // False while a channel handler moves the other two, so that their handlers do not couple again.
    bool m_couplingGuard = true;
    TLanguage m_language = langHTML;
    std::optional<double> m_mappedBy;
    // True while applyColor writes its channels: their changes are the colour the mapping gave.
    bool m_applying = false;
};
