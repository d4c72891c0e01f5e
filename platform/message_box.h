// Message boxes that stop the user but not the program.
//
// Msg_Box returns at once. No handler ever waits inside a box, so exchanges go on beneath one and no
// window can vanish under a handler that is still running. What must follow a box goes to After_Boxes.
//
// A box is at least as wide as its title needs, so that no title is cut, whatever the language.
// A word wider than half the screen, such as a long path, breaks where it must, so that no text is cut.
#pragma once

#include <QStringList>

#include "model/text.h"
#include "platform/devices.h"

class QObject;
class QWidget;

namespace zarvo {

inline constexpr Text Prompt{"操作提示", "Operate prompt"};
inline constexpr Text Prompt_Capital{"操作提示", "Operate Prompt"};

struct Message {
    enum Icon { Exclamation, Information, No_Icon };

    Text text;
    Text title = Prompt;
    Icon icon = Exclamation;
};

// The details take the places of %1, %2 and %3 in the text.
void Msg_Box(QWidget* owner, const Message& message, bool chinese, const QStringList& details = {});

int Open_Box_Count();
// The actions that After_Boxes holds back.
int Waiting_Count();

// Runs the action when no box is open, which may be now, unless `context` is gone by then.
// Actions run in the order they were given; one that opens a box holds up those behind it.
void After_Boxes(QObject* context, Action action);

}  // namespace zarvo
