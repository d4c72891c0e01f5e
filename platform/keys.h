// The keys by which every command is reached without a mouse, as on the desktop that the windows were
// drawn for:
//  - F10, or Alt pressed and released with no other key, opens the main window's menu bar on its first
//    menu while that window is the active one and no popup is open; from there the arrows, Enter and
//    Escape work as Qt has them;
//  - Enter on a focused button presses it, as Space does, in any window; a held key presses it once.
#pragma once

class QMainWindow;

namespace zarvo {

void Reach_Commands_By_Keys(QMainWindow& window);

}  // namespace zarvo
