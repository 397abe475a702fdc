#include "controls/groupmenu.h"

#include "controls/colortransfer.h"
#include "controls/rgbslider.h"
#include "controls/screenpick.h"
#include "platform/application.h"

#include <QAction>
#include <QMenu>

namespace controls {

const std::array<GroupMenuItem, 2> GroupMenuItems{{
    {"Paste Color", "paste_color", QKeySequence::Paste, &PasteColor},
    {"Copy Color", "copy_color", QKeySequence::UnknownKey, &CopyColor},
}};

QMenu *GroupMenu(TRGBSlider &group)
{
    if (auto *built = group.findChild<QMenu *>(QStringLiteral("group_menu"), Qt::FindDirectChildrenOnly))
        return built;
    auto *menu = new QMenu(&group);
    menu->setObjectName(QStringLiteral("group_menu"));
    for (const GroupMenuItem &item : GroupMenuItems) {
        QAction *action = menu->addAction(QString::fromLatin1(item.text));
        action->setObjectName(QLatin1String(item.name));
        if (item.shortcut != QKeySequence::UnknownKey)
            action->setShortcut(item.shortcut);
        // The key is the group's own (it reaches the group from its sliders); in the menu it is a hint.
        action->setShortcutContext(Qt::WidgetShortcut);
        QObject::connect(action, &QAction::triggered, &group,
                         [&group, run = item.run] { platform::Guard([&] { run(group); }); });
    }
    AddPickFromScreen(*menu, group);
    return menu;
}

void AddGroupItems(QMenu &menu, TRGBSlider &group)
{
    const QMenu *own = GroupMenu(group);
    for (const GroupMenuItem &item : GroupMenuItems)
        menu.addAction(own->findChild<QAction *>(QLatin1String(item.name), Qt::FindDirectChildrenOnly));
    AddPickFromScreen(menu, group);
}

} // namespace controls
