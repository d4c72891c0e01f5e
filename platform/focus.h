// Leaving a control: the moment at which what was typed into it is checked and stored.
//
// A control is left when the focus goes to another of our controls, in any window. It is not left for
// a message box, a popup, a menu, another program, or the grid or window that holds it; nor when the
// program ends, which asks the user nothing.
#pragma once

#include "platform/devices.h"

class QWidget;

namespace zarvo {

void On_Leave(QWidget* control, Action handler);

// Makes this the control that is left next. Giving it the focus does the same.
void Enter_Control(QWidget* control);

// Leaves the entered control now. False if that showed a message.
bool Leave_Control();

bool Is_Entered_Within(const QWidget* container);

// Lets go of the entered control, if it lies in the container, without leaving it.
void Forget_Control_Within(const QWidget* container);

// Sends the user back to a control once its message has been read.
void Refocus(QWidget* control);

}  // namespace zarvo
