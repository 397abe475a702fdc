#include "controls/screenpick.h"

#include "controls/colortransfer.h"
#include "controls/rgbslider.h"
#include "picker/screenpicker.h"
#include "platform/application.h"
#include "platform/dialogs.h"

#include <QAction>
#include <QMenu>

namespace controls {

namespace {

QString PickText()
{
    return QStringLiteral("Pick from Screen");
}

QString PickHint()
{
    return QStringLiteral("Take the colour of any pixel on the screen");
}

// "Pick from Screen (no desktop portal is running ...)": the reason as a part of the item's text.
QString UnavailableText(const QString &reason)
{
    QString why = reason.trimmed();
    if (why.endsWith(QLatin1Char('.')))
        why.chop(1);
    if (why.size() > 1 && why.at(0).isUpper() && why.at(1).isLower())
        why[0] = why.at(0).toLower();
    return why.isEmpty() ? PickText() : QStringLiteral("%1 (%2)").arg(PickText(), why);
}

} // namespace

TScreenPick::TScreenPick(TRGBSlider &group) : QObject(&group), m_group(group)
{
    setObjectName(QStringLiteral("screen_pick"));
    m_action = new QAction(PickText(), this);
    m_action->setObjectName(QStringLiteral("pick_from_screen"));
    m_action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    m_action->setToolTip(PickHint());
    m_action->setStatusTip(PickHint());
    connect(m_action, &QAction::triggered, this, [this]() { platform::Guard([this]() { pick(); }); });
}

void TScreenPick::checkAvailability()
{
    if (m_checking)
        return;
    m_checking = true;
    picker()->checkAvailability();
}

widgets::ScreenPicker *TScreenPick::picker()
{
    if (m_picker)
        return m_picker;
    m_picker = new widgets::ScreenPicker(this);
    connect(m_picker, &widgets::ScreenPicker::availabilityKnown, this,
            [this](bool available, const QString &reason) {
                m_checking = false;
                m_known = true;
                m_action->setEnabled(available);
                // A disabled item says why in its own text, which the keyboard's user sees and a screen
                // reader reads, not only in a tooltip that needs the mouse.
                m_action->setText(available ? PickText() : UnavailableText(reason));
                const QString hint = available ? PickHint() : reason;
                m_action->setToolTip(hint);
                m_action->setStatusTip(hint);
            });
    // The one place a picked colour reaches the group: as a paste, uncoupled, so that it holds that colour;
    // its change events come after the pick's own events, so the page's undo history keeps the pick as one
    // step.
    connect(m_picker, &widgets::ScreenPicker::picked, this, [this](TColor color) {
        platform::Guard([&]() { ApplyColor(m_group, color, QStringLiteral("Pick from Screen")); });
    });
    connect(m_picker, &widgets::ScreenPicker::failed, this, [](const QString &message) {
        platform::Guard([&]() { platform::ErrorBox(QStringLiteral("Huemill"), message); });
    });
    return m_picker;
}

void TScreenPick::pick()
{
    // A shortcut can come before the menu was ever shown; on X11 the answer is there at once.
    if (!m_known)
        checkAvailability();
    if (m_action->isEnabled())
        picker()->pick(m_group.LangType(), &m_group);
}

QAction *PickFromScreenAction(TRGBSlider &group)
{
    return group.ScreenPick().action();
}

void AddPickFromScreen(QMenu &menu, TRGBSlider &group)
{
    TScreenPick &pick = group.ScreenPick();
    menu.addAction(pick.action());
    // A disabled item says why in its hint.
    menu.setToolTipsVisible(true);
    QObject::connect(&menu, &QMenu::aboutToShow, &pick, [&pick]() { pick.checkAvailability(); });
}

} // namespace controls
