// The keys by which every command is reached without a mouse, as on the desktop that the windows were
// drawn for:
//  - Alt pressed and released with no other key, or F10 while the main window is the active one and no
//    popup is open, puts its menu bar under the keyboard on the first menu; from there the arrows, Enter
//    and Escape work as Qt has them, and leaving the bar gives the focus back to the control; from then
//    on the focused control is framed as after Tab, in every window that the bar opens;
//  - Enter on a focused button presses it, as Space does, in any window; a held key presses it once.
#pragma once

class QKeyEvent;
class QMainWindow;

namespace zarvo {

void Reach_Commands_By_Keys(QMainWindow& window);

// Either of the keyboard's two Enter keys.
bool Is_Enter(const QKeyEvent& key);

}  // namespace zarvo
