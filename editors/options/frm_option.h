// The optional features editor: the settings, the two VFO frames, the power-on message and the codes
// by which the radio makes itself known.
#pragma once

#include "app/editor.h"
#include "editors/options/settings.h"
#include "editors/options/vfo_frame.h"

namespace zarvo {

class frm_option final : public Editor {
public:
    frm_option(const Desk& desk, Pon_Msg message);

private:
    void Data2Form() override { Bound.Show(); }
    void Show_Limits() override;
    void Load_Default() override { Opt_Default(State.Edata, Power_On_Message); }

    Vfo_Frame* New_Vfo_Frame(int frame);
    Field_List* Setting_Fields(const std::vector<Setting>& settings);
    void Add_Code_Boxes(Field_List& fields);
    QWidget* Message_Frame();
    Text_Box* Message_Line(const char* name, int line);

    Pon_Msg Power_On_Message;
    std::vector<Vfo_Frame*> Vfo_Frames;
};

}  // namespace zarvo
