// The settings file huemill.ini beside the executable: its first line says whether the splash is shown.
// Failures of the file raise platform::EInOutError.
#pragma once

#include <QByteArray>

// Paths are the file system's own bytes, as the executable's directory gives them.

// The settings file's full path: the executable's directory followed by "/huemill.ini".
QByteArray SettingsFilePath();

// The start-up decision: true (show the splash) unless the settings file's first line is "Splash: false".
bool ReadSplashSetting();

// True when a file exists at path and its first line is exactly "Splash: false"; a missing file gives false.
bool SplashTurnedOff(const QByteArray &path);

// Rewrites an existing settings file as four lines: the new first line, then lines 2 to 4 as they were.
// Returns false, writing and creating nothing, when no file exists at path.
bool RewriteSplashSetting(const QByteArray &path, bool splashOn);
