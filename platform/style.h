// The program's one style over the desktop's: it answers the few hints and metrics in which the program's
// controls behave unlike the desktop's own.
#pragma once

class QStyle;
class QWidget;

namespace platform {

// Shared by the application and the controls that need its answers under any application object; made on
// first use, owned by the application object.
QStyle *ApplicationStyle();
// A radio button whose caption stands close to its indicator.
void KeepCaptionNear(QWidget *button);

} // namespace platform
