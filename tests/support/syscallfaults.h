// Faults the system itself could give, injected at the system calls of the test's own process:
// an I/O error on syncing, a file swapped between two operations, and a bound on what files give.
#pragma once

#include <QString>
#include <functional>

namespace syscallfaults {

// The next fsync or fdatasync fails with code, once, as a failing disk makes it.
void failNextSync(int code);
// Once the next descriptor that refers to the file at path has been closed, runs action, once.
void afterClosing(const QString &path, std::function<void()> action);
// Character devices and regular files end (reads give 0) after limit bytes in all: a safety stop for a
// reader that has no bound of its own. The bytes read are counted.
void limitFileReads(long long limit);
long long fileBytesRead();
// Disarms everything.
void reset();

} // namespace syscallfaults
