// Group boxes drawn the classic way: the frame's top line runs through the middle of the caption, so what is
// placed just below the caption leaves the frame whole.
#pragma once

class QGroupBox;

namespace widgets {

// Gives the box the classic frame; one style object serves every box.
void UseClassicFrame(QGroupBox *box);

} // namespace widgets
