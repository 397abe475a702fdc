// Colours in and out of a slider group as a user moves them: paste, copy, and drag and drop.
#pragma once

#include "color/colorparser.h"
#include "color/notation.h"

#include <QObject>
#include <QPoint>

class QLineEdit;
class QMimeData;
class QWidget;
class TRGBSlider;

namespace controls {

// The one colour that data holds: colour data (application/x-color), or text in a form the parser reads,
// with the literals of the notation shown. Without one, the problem is a clause that names what the data
// holds ("its text is not a colour; expected ...", "it is empty; expected ...").
color::ColorReading ReadMimeColor(const QMimeData *data, TLanguage shown);
// The hex text in the group's notation and the colour itself, for the clipboard or a drag.
QMimeData *ColorMimeData(TRGBSlider &group);
// The colour written channel by channel as if typed, uncoupled, so that the group ends holding it; action
// names the user's action ("Paste Color") for the page's undo.
void ApplyColor(TRGBSlider &group, TColor color, const QString &action);
// A colour read from text, which the group tells was mapped into sRGB when it was.
void ApplyColor(TRGBSlider &group, const color::ColorReading &reading, const QString &action);
// The clipboard's colour into the group; anything else is named in a box, and nothing changes.
void PasteColor(TRGBSlider &group);
void CopyColor(TRGBSlider &group);

// Watches a group and its hex box: Ctrl+V from any of its controls, its context menu by mouse and by the
// keyboard, drops on it and drags from the box. Owned by the group.
class TColorTransfer : public QObject
{
    Q_OBJECT

public:
    TColorTransfer(TRGBSlider *group, QLineEdit *hexBox);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool groupEvent(QEvent *event);
    bool hexBoxEvent(QEvent *event);
    // The box's own Copy and Select All, then the group's items.
    void openHexBoxMenu(const QPoint &globalPos);
    // The verdict on a drag's data, read at its enter and kept for its moves and its drop.
    const color::ColorReading &dragReading(const QMimeData *data);

    TRGBSlider *m_group;
    QLineEdit *m_hexBox;
    QPoint m_pressedAt;
    // A left press on the box's selection, which a move may turn into a drag.
    bool m_pressedOnSelection = false;
    const QMimeData *m_dragData = nullptr;
    color::ColorReading m_dragReading;
};

} // namespace controls
