// One of the two VFO frames of the optional features editor.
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

private:
    // The name of a control in frame A and in frame B.
    using Twins = std::array<const char*, 2>;

    void Add(Twins label, Text caption, QWidget* control, Twins unit = {});
    void Add_Frequency();
    void Add_Offset();
    void Add_Tone(Twins list, Twins label, Text caption, Word_Field tone);
    void Add_List(Twins list, Twins label, Text caption, Bit_Field bits, const QStringList& items);

    void Follow_Band();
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
