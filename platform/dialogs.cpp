/*
 * Turns each kind of box into a message description and hands it to the installed services to
 * show.
 */
#include "platform/dialogs.h"

#include "platform/services.h"

namespace platform {

void InformationBox(const QString &text)
{
    services().showMessage(
        {QStringLiteral("Information"), text, MessageIcon::Information, MessageButtons::Ok});
}

void ErrorBox(const QString &caption, const QString &text)
{
    services().showMessage({caption, text, MessageIcon::Error, MessageButtons::Ok});
}

} // namespace platform
