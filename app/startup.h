// The program's start: the application's settings, the splash decision, the windows and the loop.
#pragma once

namespace platform {
class TApplication;
}

// Runs the program on an application object already made; returns the exit code.
int RunHuemill(platform::TApplication &app);
