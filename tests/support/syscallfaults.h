// Faults the system itself could give, injected at the system calls of the test's own process:
// an I/O error on syncing, a file swapped between two operations, and a bound on endless devices.
#pragma once

#include <QString>
#include <functional>

namespace syscallfaults {

// The next fsync or fdatasync fails with code, once, as a failing disk makes it.
void failNextSync(int code);
// Once the next descriptor that refers to the file at path has been closed, runs action, once.
void afterClosing(const QString &path, std::function<void()> action);
// Character devices end (reads give 0) after limit bytes in all; the bytes read are counted.
void limitDeviceReads(long long limit);
long long deviceBytesRead();
// Disarms everything.
void reset();

} // namespace syscallfaults
