// The context menu of a slider group's box: a right click anywhere on the box outside its entry boxes opens
// it. Every item that acts on the group's colour is added in TGroupMenu's one building place.
#pragma once

#include "colour/tcolor.h"

#include <QObject>

class QAction;
class QGroupBox;
class QMenu;
class TRGBSlider;

namespace widgets {
class ScreenPicker;
}

class TGroupMenu : public QObject
{
    Q_OBJECT

public:
    // The menu lives as long as the box; the group is the one inside it.
    TGroupMenu(QGroupBox *box, TRGBSlider *group);
    ~TGroupMenu() override;

    // Built on the first right click.
    QMenu *menu();
    QAction *pickFromScreen() const { return PickFromScreen; }

private:
    void PickFromScreenClick(QObject *Sender);
    void ShowMenu(const QPoint &place);
    void CheckPicking();
    widgets::ScreenPicker *picker();
    // The one place a picked colour reaches the group, as if the user had typed it. Its change events reach
    // the page's undo history after the pick's own events, so the history keeps the pick as one step.
    void SetPickedColour(TColor colour);

    QGroupBox *Box = nullptr;
    TRGBSlider *Group = nullptr;
    QMenu *pm_group = nullptr;
    QAction *PickFromScreen = nullptr;
    widgets::ScreenPicker *Picker = nullptr;
    bool PickingChecked = false;
};
