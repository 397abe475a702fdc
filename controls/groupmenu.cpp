#include "controls/groupmenu.h"

#include "color/cssformat.h"
#include "controls/colortransfer.h"
#include "controls/rgbslider.h"
#include "controls/screenpick.h"
#include "platform/application.h"
#include "platform/clipboard.h"

#include <QAction>

namespace controls {
namespace {

// An item's text shows what it copies; "&" would otherwise mark a mnemonic (VB's "&H...&").
QString menuText(const QString &text)
{
    return QString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

const std::array<GroupMenuItem, 2> GroupMenuItems{{
    {"Paste Color", "paste_color", QKeySequence::Paste, &PasteColor},
    {"Copy Color", "copy_color", QKeySequence::UnknownKey, &CopyColor},
}};

TGroupContextMenu *GroupMenu(TRGBSlider &group)
{
    return group.contextMenu();
}

void AddGroupItems(QMenu &menu, TRGBSlider &group)
{
    const TGroupContextMenu *own = GroupMenu(group);
    for (QAction *action : own->items())
        menu.addAction(action);
    menu.addMenu(own->copyAsMenu());
    AddPickFromScreen(menu, group);
}

} // namespace controls

TGroupContextMenu::TGroupContextMenu(TRGBSlider &group) : QMenu(&group), m_group(group)
{
    setObjectName(QStringLiteral("group_menu"));
    for (std::size_t i = 0; i < controls::GroupMenuItems.size(); ++i) {
        const controls::GroupMenuItem &item = controls::GroupMenuItems.at(i);
        QAction *action = addAction(QString::fromLatin1(item.text));
        action->setObjectName(QLatin1String(item.name));
        if (item.shortcut != QKeySequence::UnknownKey)
            action->setShortcut(item.shortcut);
        // The key is the group's own (it reaches the group from its sliders); in the menu it is a hint.
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, &group,
                [&group, run = item.run] { platform::Guard([&] { run(group); }); });
        m_items.at(i) = action;
    }
    // After Copy Color, the table's last item. Its items wait for its first opening: the window's start
    // makes no more of it than its title.
    m_copyAs = addMenu(QStringLiteral("Copy As"));
    m_copyAs->setObjectName(QStringLiteral("copy_as_menu"));
    m_copyAs->menuAction()->setObjectName(QStringLiteral("copy_as"));
    connect(m_copyAs, &QMenu::aboutToShow, this, [this] { platform::Guard([&] { fillCopyAs(); }); });
    controls::AddPickFromScreen(*this, group);
}

void TGroupContextMenu::fillCopyAs()
{
    const TColor color = m_group.RGB();
    if (m_copyAs->isEmpty()) {
        const auto copies = [this](QAction *action, auto write) {
            connect(action, &QAction::triggered, this, [this, write] {
                platform::Guard([&] { platform::SetClipboardText(write(m_group.RGB())); });
            });
        };
        for (const color::Notation &n : color::Notations) {
            QAction *action = m_copyAs->addAction(QString());
            action->setObjectName(QLatin1String("copy_as_") + QLatin1String(n.name));
            copies(action, [language = n.language](TColor c) { return color::FormatColor(language, c); });
        }
        m_copyAs->addSeparator();
        for (const color::CssFormat &f : color::CssFormats) {
            QAction *action = m_copyAs->addAction(QString());
            action->setObjectName(QLatin1String("copy_as_") + QLatin1String(f.name));
            copies(action, [write = f.write](TColor c) { return write(c).text; });
        }
    }
    // The colour may have changed since the last opening.
    const QList<QAction *> actions = m_copyAs->actions();
    qsizetype at = 0;
    for (const color::Notation &n : color::Notations)
        actions.at(at++)->setText(controls::menuText(color::FormatColor(n.language, color)));
    ++at;
    for (const color::CssFormat &f : color::CssFormats) {
        QAction *action = actions.at(at++);
        const color::WrittenColor written = f.write(color);
        QString text = written.text;
        if (!written.exact && f.form == color::CssForm::Name)
            text += QStringLiteral(" (nearest)");
        action->setText(controls::menuText(text));
        // A short hex the colour has not would only repeat the full one.
        action->setVisible(written.exact || f.form != color::CssForm::ShortHex);
    }
}
