// Pick from Screen for a slider group: the item of its menu and its shortcut, and the picked colour written
// into the group as a paste writes it.
#pragma once

#include <QObject>

class QAction;
class QMenu;
class TRGBSlider;
namespace widgets {
class ScreenPicker;
}

namespace controls {

// The "Pick from Screen" action of one group, owned by the group, and the picker, made on its first use.
class TScreenPick : public QObject
{
    Q_OBJECT

public:
    explicit TScreenPick(TRGBSlider &group);

    QAction *action() const { return m_action; }
    // Asked at every opening of the menu: a portal may have come or gone since the last one. A reply still
    // awaited is not asked for twice.
    void checkAvailability();

private:
    widgets::ScreenPicker *picker();
    void pick();

    TRGBSlider &m_group;
    QAction *m_action = nullptr;
    widgets::ScreenPicker *m_picker = nullptr;
    bool m_checking = false;
    bool m_known = false;
};

// The group's "Pick from Screen" action.
QAction *PickFromScreenAction(TRGBSlider &group);
// Adds the action to the group's menu, which asks on its first showing whether the session can pick; where
// it cannot, the item is disabled and its hint says why.
void AddPickFromScreen(QMenu &menu, TRGBSlider &group);

} // namespace controls
