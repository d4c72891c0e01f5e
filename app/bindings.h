// Controls that each stand for one place in memory: the user's edit is stored at once, and Show draws
// them all from memory again.
//
// Where memory holds something that a control cannot show, the control shows the nearest thing it can.
// If it has to move for that, memory follows, so that the radio gets what the user was shown.
#pragma once

#include <vector>

#include "model/image.h"
#include "platform/controls.h"

class QCheckBox;

namespace zarvo {

// What a list makes of a byte that is beyond its last position.
enum class Beyond_List { Becomes_Last, Shown_Empty };

// When a redraw of a code box stores its row again, closed up. A window that builds the text from an
// empty box up stores every code it shows; one that sets the text at once stores only a changed text.
enum class Code_Redraw { Stores_A_Change, Stores_Every_Code };

class Bindings {
public:
    Pick_List* List(const QString& name, const QStringList& items, Field field,
                    Beyond_List beyond = Beyond_List::Becomes_Last);
    QCheckBox* Check(const QString& name, const QString& caption, Field field);

    // Up to 16 DTMF digits. With `any_key`, other characters can be typed too and vanish at the next Show.
    // Its filter alone limits typing, by whole characters; a paste may bring more, and the row takes the
    // first 16.
    Text_Box* Code_Box(const QString& name, Row& row, bool any_key = false,
                       Code_Redraw redraw = Code_Redraw::Stores_A_Change);

    // For a control with a rule of its own.
    void Add(Action show) { Shows.push_back(std::move(show)); }

    void Show() const;

private:
    std::vector<Action> Shows;
};

// Moves the list as a pick would, store included. Where it is at that position already, nothing happens.
void Move_List(Pick_List& list, int position);

}  // namespace zarvo
