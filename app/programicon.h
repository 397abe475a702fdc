// The program's window icon, decoded size by size as it is asked for rather than all at once at start.
#pragma once

#include <QIcon>

namespace app {

// The icon as the window system first asks for it: the title bar's, the task bar's and the switcher's
// sizes, 16, 32 and 48 pixels. Any other size is still served, decoded from its picture when asked for.
QIcon FirstProgramIcon();
// The same icon offering every size it has, 16 to 128 pixels, for task switchers that pick the largest.
QIcon FullProgramIcon();

} // namespace app
