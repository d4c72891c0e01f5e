// One of the two VFO frames of the optional features editor.
//
// A frequency always rests inside a band of the radio. Whatever brought it (a radio, a file, Default, a
// typed entry, a band pick), each drawing ends with the band list on a band that the radio has and that
// holds the stored frequency, and the range display shows the limits of that band, which a typed
// frequency is checked against; so too while the window's own exchange runs, from the moment it has
// identified a radio. A frequency that lies inside one of the radio's bands is kept as found;
// only one that lies in none is fitted, and only into a band the radio has. A band that the radio reports
// as 0 to 0 is no band: nothing is fitted into it or typed into it, and it shows no range.
#pragma once

#include <QGroupBox>

#include "app/bindings.h"
#include "editors/options/vfo_entry.h"
#include "model/options.h"
#include "platform/form.h"
#include "platform/layout.h"

namespace zarvo {

class Vfo_Frame final : public QGroupBox {
public:
    // Frame 0 is VFO A, frame 1 is VFO B. `redraw` draws the whole window.
    Vfo_Frame(Form& window, Shared_State& state, int frame, Action redraw);

    void Show();
    // As Show, but a frequency being typed stays, for its leave to check against the new limits, which the
    // range display shows for a band that the radio has.
    void Show_Limits();

private:
    // The name of a control in frame A and in frame B.
    using Twins = std::array<const char*, 2>;

    void Add(Twins label, Text caption, QWidget* control, Twins unit = {});
    void Add_Frequency();
    void Add_Offset();
    void Add_Tone(Twins list, Twins label, Text caption, Word_Field tone);
    void Add_List(Twins list, Twins label, Text caption, Bit_Field bits, const QStringList& items);

    Vfo_Range Shown_Range() const;
    void Frequency_Left();

    Form& Owner;
    const Band_Limits& Limits;
    int Side;
    Vfo_Rec Record;
    Action Redraw;

    Bindings Bound;
    Field_List* Fields;
    Text_Box* Text_Freq;
    Pick_List* Combo_Band;
    Text_Box* Text_Range;
};

}  // namespace zarvo
