#include "pages/group_menu.h"

#include "controls/rgbslider.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "widgets/screenpicker.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>

namespace {

QString PickHint()
{
    return QStringLiteral("Take the colour of any pixel on the screen");
}

} // namespace

TGroupMenu::TGroupMenu(QGroupBox *box, TRGBSlider *group) : QObject(box), Box(box), Group(group)
{
    setObjectName(box->objectName() + QStringLiteral("_menu"));
    // The action exists from the start for its shortcut; the menu and the picker wait for their first use.
    PickFromScreen = new QAction(QStringLiteral("Pick from Screen"), box);
    PickFromScreen->setObjectName(QStringLiteral("PickFromScreen"));
    PickFromScreen->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    PickFromScreen->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    PickFromScreen->setToolTip(PickHint());
    PickFromScreen->setStatusTip(PickHint());
    box->addAction(PickFromScreen);
    platform::ConnectHandler(PickFromScreen, &QAction::triggered, this, &TGroupMenu::PickFromScreenClick);

    // The channels and the captions leave a right click unanswered, so it reaches the box; the entry boxes
    // keep their own editing menu.
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &place) { platform::Guard([&]() { ShowMenu(place); }); });
}

TGroupMenu::~TGroupMenu() = default;

QMenu *TGroupMenu::menu()
{
    if (!pm_group) {
        pm_group = new QMenu(Box);
        pm_group->setObjectName(QStringLiteral("pm_group"));
        // A disabled item says why in its hint.
        pm_group->setToolTipsVisible(true);
        pm_group->addAction(PickFromScreen);
        CheckPicking();
    }
    return pm_group;
}

void TGroupMenu::ShowMenu(const QPoint &place)
{
    menu()->popup(Box->mapToGlobal(place));
}

widgets::ScreenPicker *TGroupMenu::picker()
{
    if (!Picker) {
        Picker = new widgets::ScreenPicker(this);
        connect(Picker, &widgets::ScreenPicker::availabilityKnown, this,
                [this](bool available, const QString &reason) {
                    PickFromScreen->setEnabled(available);
                    const QString hint = available ? PickHint() : reason;
                    PickFromScreen->setToolTip(hint);
                    PickFromScreen->setStatusTip(hint);
                });
        connect(Picker, &widgets::ScreenPicker::picked, this,
                [this](TColor colour) { platform::Guard([&]() { SetPickedColour(colour); }); });
        connect(Picker, &widgets::ScreenPicker::failed, this, [](const QString &message) {
            platform::Guard([&]() { platform::ErrorBox(QStringLiteral("Huemill"), message); });
        });
    }
    return Picker;
}

void TGroupMenu::CheckPicking()
{
    if (PickingChecked)
        return;
    PickingChecked = true;
    picker()->checkAvailability();
}

void TGroupMenu::PickFromScreenClick(QObject *)
{
    // A shortcut can come before the menu was ever shown.
    CheckPicking();
    if (PickFromScreen->isEnabled())
        picker()->pick(Group->LangType());
}

void TGroupMenu::SetPickedColour(TColor colour)
{
    // The picked colour itself, not one moved by the coupling: a pick is one value, not a step.
    const TCheckBoxState grouped = Group->Grouped();
    Group->setGrouped(cbUnchecked);
    try {
        Group->setRGB(colour);
    } catch (...) {
        Group->setGrouped(grouped);
        throw;
    }
    Group->setGrouped(grouped);
}
