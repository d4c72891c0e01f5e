// A refused text stays in sight until the user has read why it was refused.
//
// The data never take the refused value: they take its replacement at once, or keep what they held,
// so that every file, write or check that follows meets a sound value even while the message is open.
// Only the box or cell goes on showing what was refused, and shows the replacement once the message is
// closed. A redraw in between has shown what the data hold by then, and that stands, even where it
// brings the very text that was refused.
#pragma once

#include "platform/grid.h"

namespace zarvo {

// Call once the message is shown and the box or cell shows the replacement.
void Show_Refused(Text_Box& box, const QString& refused);
void Show_Refused(Grid& grid, Cell cell, const QString& refused);

}  // namespace zarvo
