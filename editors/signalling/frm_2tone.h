// The two-tone editor: a page for the tone pairs that are sent, and one for those that are answered.
#pragma once

#include "app/editor.h"
#include "platform/grid.h"

class QGroupBox;

namespace zarvo {

class frm_2tone final : public Editor {
public:
    explicit frm_2tone(const Desk& desk);

private:
    void Data2Form() override;
    void Load_Default() override;
    void Show_Before_Sending() override;

    QWidget* Encode_Page();
    void Encode_Cell_Edit(Cell cell);

    QWidget* Decode_Page();
    Text_Box* Tone_Box(const char* name, int tone);
    void Decode_Cell_Edit(Cell cell);
    void Decode_Row_Show(int code);
    // Makes this the decode code whose tones A to D are shown and edited.
    void Edata_Load(int code);

    Grid* MSF_Encode;
    Grid* MSF_Decode;
    QGroupBox* Frame_Dec_xx = nullptr;
    std::vector<Text_Box*> Tone_Boxes;
    int Dec_Code_Sel = 0;
};

}  // namespace zarvo
