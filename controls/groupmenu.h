// A slider group's context menu: one row per item in the order shown, built on the menu's first opening.
#pragma once

#include <QKeySequence>
#include <array>

class QMenu;
class TRGBSlider;

namespace controls {

struct GroupMenuItem
{
    // As the menu shows it, and the action's object name.
    const char *text;
    const char *name;
    // Shown beside the text; QKeySequence::UnknownKey for none.
    QKeySequence::StandardKey shortcut;
    void (*run)(TRGBSlider &group);
};

extern const std::array<GroupMenuItem, 2> GroupMenuItems;

// The group's menu, made at the first call and owned by the group.
QMenu *GroupMenu(TRGBSlider &group);
// The same items, the very actions of the group's menu, at the end of another menu.
void AddGroupItems(QMenu &menu, TRGBSlider &group);

} // namespace controls
