// Modal message boxes, answered through the installed services.
#pragma once

#include <QString>

namespace platform {

// Captioned "Information", information icon, one OK button.
void InformationBox(const QString &text);
// Error icon, one OK button.
void ErrorBox(const QString &caption, const QString &text);

} // namespace platform
