#include "picker/screenpicker.h"

#include "platform/portalpicker.h"
#include "platform/screenpixels.h"
#include "widgets/magnifier.h"

#include <QApplication>

namespace widgets {

ScreenPicker::ScreenPicker(QObject *parent) : QObject(parent) {}

ScreenPicker::~ScreenPicker()
{
    delete m_magnifier;
}

platform::PortalPicker *ScreenPicker::portal()
{
    if (!m_portal) {
        m_portal = new platform::PortalPicker(this);
        connect(m_portal, &platform::PortalPicker::availabilityKnown, this, &ScreenPicker::availabilityKnown);
        connect(m_portal, &platform::PortalPicker::picked, this, [this](TColor color) {
            done();
            Q_EMIT picked(color);
        });
        connect(m_portal, &platform::PortalPicker::cancelled, this, [this]() {
            done();
            Q_EMIT cancelled();
        });
        connect(m_portal, &platform::PortalPicker::failed, this, [this](const QString &message) {
            done();
            Q_EMIT failed(message);
        });
    }
    return m_portal;
}

void ScreenPicker::checkAvailability()
{
    if (platform::HaveX11Pixels())
        Q_EMIT availabilityKnown(true, QString());
    else
        portal()->checkAvailability();
}

void ScreenPicker::pick(TLanguage notation, QWidget *owner)
{
    if (m_picking)
        return;
    m_picking = true;
    if (!platform::HaveX11Pixels()) {
        portal()->pick();
        return;
    }
    QWidget *parent = QApplication::activeModalWidget();
    if (!parent && owner)
        parent = owner->window();
    m_magnifier = new TMagnifier(notation, parent);
    // Gone with its window: the pick is over, and a later one may start.
    connect(m_magnifier, &QObject::destroyed, this, [this]() {
        if (!m_picking)
            return;
        m_picking = false;
        Q_EMIT cancelled();
    });
    connect(m_magnifier, &TMagnifier::picked, this, [this](TColor color) {
        done();
        Q_EMIT picked(color);
    });
    connect(m_magnifier, &TMagnifier::cancelled, this, [this]() {
        done();
        Q_EMIT cancelled();
    });
    connect(m_magnifier, &TMagnifier::failed, this, [this](const QString &message) {
        done();
        Q_EMIT failed(message);
    });
    m_magnifier->start();
}

void ScreenPicker::done()
{
    m_picking = false;
    if (m_magnifier) {
        // Its deletion comes later, maybe during the next pick, which it must not end.
        m_magnifier->disconnect(this);
        m_magnifier->deleteLater();
    }
    m_magnifier = nullptr;
}

} // namespace widgets
