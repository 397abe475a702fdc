// A slider group's context menu: one row per item in the order shown, then Copy As and Pick from Screen,
// built on the menu's first opening; Copy As fills itself on its own first opening.
#pragma once

#include <QKeySequence>
#include <QMenu>
#include <array>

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

} // namespace controls

// The group's menu, with the items of controls::GroupMenuItems; in the global namespace, as the group.
class TGroupContextMenu : public QMenu
{
    Q_OBJECT

public:
    // Owned by the group.
    explicit TGroupContextMenu(TRGBSlider &group);

    // The actions of GroupMenuItems, in their order.
    const std::array<QAction *, controls::GroupMenuItems.size()> &items() const { return m_items; }
    // "Copy As": the colour in the five notations, then in CSS's forms, each item showing what it copies.
    QMenu *copyAsMenu() const { return m_copyAs; }

private:
    void fillCopyAs();

    TRGBSlider &m_group;
    std::array<QAction *, controls::GroupMenuItems.size()> m_items{};
    QMenu *m_copyAs = nullptr;
};

namespace controls {

// The group's menu, made at the first call and owned by the group.
TGroupContextMenu *GroupMenu(TRGBSlider &group);
// The same items, the very actions of the group's menu, at the end of another menu.
void AddGroupItems(QMenu &menu, TRGBSlider &group);

} // namespace controls
