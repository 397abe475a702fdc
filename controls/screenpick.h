// Pick from Screen for a slider group: the item of its menu and its shortcut, and the picked colour written
// into the group as a paste writes it.
#pragma once

class QAction;
class QMenu;
class TRGBSlider;

namespace controls {

// The group's "Pick from Screen" action, made on the first call and owned by the group. What the pick
// needs is made on its first use.
QAction *PickFromScreenAction(TRGBSlider &group);
// Adds the action to the group's menu, which asks on its first showing whether the session can pick; where
// it cannot, the item is disabled and its hint says why.
void AddPickFromScreen(QMenu &menu, TRGBSlider &group);

} // namespace controls
