#pragma once

class QWidget;

namespace platform {

// Hands the allocator's free pages back to the system. glibc keeps what a burst of building and drawing
// freed for later use, pages that nothing may ask for again; call it once such a burst is over, not often.
void ReturnFreedMemory();

// The same, once widget has next been painted: its first drawing frees what measuring and drawing it took.
void ReturnFreedMemoryAfterPaint(QWidget *widget);

} // namespace platform
