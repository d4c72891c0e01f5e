// The DTMF editor: the codes that the radio sends, the codes that control it, and who may use them.
#pragma once

#include "app/editor.h"

namespace zarvo {

class frm_dtmf final : public Editor {
public:
    explicit frm_dtmf(const Desk& desk);

private:
    void Data2Form() override { Bound.Show(); }
    void Load_Default() override;

    QWidget* Encode_Frame();
    QWidget* Function_Frame();
    QWidget* Control_Frame();
    QLayout* Decode_Settings();

    Text_Box* Code_Box(const QString& name, int row);
    Pick_List* Sign_List(const char* name, Bit_Field bits);
    Field Control(Bit_Field bits);
};

}  // namespace zarvo
