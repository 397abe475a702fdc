#include "pages/groupboxmenu.h"

#include "controls/groupmenu.h"
#include "controls/rgbslider.h"
#include "controls/screenpick.h"
#include "platform/application.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>

TGroupBoxMenu::TGroupBoxMenu(QGroupBox *box, TRGBSlider *group) : QObject(box)
{
    setObjectName(box->objectName() + QStringLiteral("_menu"));
    // The action exists from the start for its key; the picker waits for its first use.
    QAction *pick = controls::PickFromScreenAction(*group);
    pick->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    box->addAction(pick);
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QWidget::customContextMenuRequested, this, [box, group](const QPoint &place) {
        platform::Guard([&]() { controls::GroupMenu(*group)->popup(box->mapToGlobal(place)); });
    });
}
