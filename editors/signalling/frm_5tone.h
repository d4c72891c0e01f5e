// The five-tone editor: a page for the 15 standards, and one for the codes and the decode settings.
#pragma once

#include "app/editor.h"
#include "app/file_poll.h"
#include "platform/grid.h"

namespace zarvo {

class frm_5tone final : public Editor {
public:
    // The Grid and Pick_List pointers below have no initializer, so the constructor has to build
    // the pages before a method uses them.
    explicit frm_5tone(const Desk& desk);

private:
    void Data2Form() override;
    void Load_Default() override;
    // Runs Codes_Show alone and does not go through Data2Form.
    void Show_Before_Sending() override { Codes_Show(); }
    void Form_Unload() override;

    QWidget* Standards_Page();
    void Standard_Show(int standard);
    void Chann_Cell_Edit(Cell cell);
    void Tone5_Freq_Show(int standard);

    QWidget* Encode_Page();
    QLayout* Encode_Settings();
    // The last parameter is a plain function pointer from an int to a Bit_Field, so a lambda given
    // for it cannot capture.
    QWidget* Frame_Checks(const char* frame, const char* label, Text caption, const char* checks,
                          Bit_Field (*bit)(int));
    void Codes_Show();
    void Encode_Cell_Edit(Cell cell);
    Cell_Editor Frame_Editor(Cell cell);

    void Signal_File_Read(const QString& path);
    void Signal_File_Write(const QString& path);

    Grid* MSF_Chann;
    Grid* MSF_Encode;
    Pick_List* Combo_stxh;
    std::vector<QLabel*> Label_freq;
    File_Poll Requests;
};

}  // namespace zarvo
