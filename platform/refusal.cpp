#include "platform/refusal.h"

#include "platform/message_box.h"

namespace zarvo {

void Show_Refused(Text_Box& box, const QString& refused) {
    const QString replacement = box.text();
    box.Show_For_Now(refused);
    After_Boxes(&box, [&box, refused, replacement] {
        if (box.Is_Changed() && box.text() == refused)
            box.Show_For_Now(replacement);
    });
}

void Show_Refused(Grid& grid, Cell cell, const QString& refused) {
    const QString replacement = grid.Cell_Text(cell);
    grid.Show_For_Now(cell, refused);
    // A redraw may bring the refused text itself, and then it is what the data hold.
    After_Boxes(&grid, [&grid, cell, refused, replacement, drawings = grid.Drawings(cell)] {
        if (grid.Drawings(cell) == drawings && grid.Cell_Text(cell) == refused)
            grid.Show_For_Now(cell, replacement);
    });
}

}  // namespace zarvo
