// One colour channel: a track bar from 0 to 255 with hex and decimal readouts that open entry boxes.
#pragma once

#include "controls/notify.h"
#include "widgets/panel.h"

#include <QString>

class TMaskEntry;
class TReadout;
class TTrackBar;

class TvlSlider : public widgets::TPanel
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

    // The channel's name for assistive technology ("Red"); the readouts and boxes are named after it.
    void setChannelName(const QString &name);
    // The palette the track bar draws with while its own has the same colours; see TTrackBar.
    void setBarPalette(const QPalette &palette);

Q_SIGNALS:
    // The user's gestures on the track bar: a drag, a paging press, keys held, or one wheel turn that may
    // continue the burst of turns before it.
    void gestureStarted(bool continuesBurst);
    void gestureFinished();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void groundChange() override;

private:
    void SyncValue(int n);
    // The bar and the readouts fill their places with the strip's colour where they can, so that a move
    // repaints them alone and not the strip beneath them too.
    void spreadGround();
    // The change sequence: every notification of the track bar, and every move made from code.
    void TrackBarChange();
    void DefaultChange(QObject *sender);
    // The box, built on first use.
    TMaskEntry *entryBox(TMaskEntry *&box);
    void placeEntry(TMaskEntry *box, const QSize &size);
    void nameEntry(TMaskEntry *box);
    void openEntry(TMaskEntry *box);
    void closeEntry(TMaskEntry *box);
    void applyEntry(TMaskEntry *box);

    TTrackBar *m_trackBar = nullptr;
    TReadout *m_hexReadout = nullptr;
    TMaskEntry *m_hexEntry = nullptr;
    TReadout *m_decReadout = nullptr;
    TMaskEntry *m_decEntry = nullptr;

    int m_previous = 128;
    // The numbers the readouts show; only SyncValue changes them, together with the texts.
    int m_hexShown = 0x80;
    int m_decShown = 128;
    TNotifyEvent m_onChange;
    QString m_channelName;
};
