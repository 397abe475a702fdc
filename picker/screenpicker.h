// Picking a colour from the screen, the way the session allows: on X11 the program reads the pixels itself
// through the magnifier, elsewhere (Wayland) it asks the desktop portal. Made on the first pick or check.
#pragma once

#include "color/notation.h"
#include "color/tcolor.h"
#include "widgets/magnifier.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace platform {
class PortalPicker;
}

namespace widgets {

class ScreenPicker : public QObject
{
    Q_OBJECT

public:
    explicit ScreenPicker(QObject *parent = nullptr);
    ~ScreenPicker() override;

    // Answers through availabilityKnown: at once on X11, after the portal's reply elsewhere.
    void checkAvailability();
    // One pick at a time; answers once through picked, cancelled or failed. The pick's window belongs to
    // the modal window that is up, if any, else to the owner's window, so that its input reaches it.
    void pick(TLanguage notation, QWidget *owner = nullptr);
    bool isPicking() const { return m_picking; }

    // The X11 pick's window while it is shown, for a look at what it shows.
    TMagnifier *magnifier() const { return m_magnifier; }
    platform::PortalPicker *portal();

Q_SIGNALS:
    void availabilityKnown(bool available, const QString &reason);
    void picked(TColor color);
    void cancelled();
    void failed(const QString &message);

private:
    void done();

    platform::PortalPicker *m_portal = nullptr;
    QPointer<TMagnifier> m_magnifier;
    bool m_picking = false;
};

} // namespace widgets
