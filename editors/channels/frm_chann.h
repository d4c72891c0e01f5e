// The channel editor: the 200 memory channels in a grid.
#pragma once

#include "app/editor.h"
#include "editors/channels/channel_entry.h"
#include "platform/grid.h"

namespace zarvo {

class frm_chann final : public Editor {
public:
    explicit frm_chann(const Desk& desk);

private:
    void Data2Form() override;
    void Load_Default() override;
    void Clear() override;
    bool Is_Fit_To_Write() override { return Channels_Are_In_Band(); }
    void Show_Read() override;

    // Showing an empty channel also erases whatever else its two rows hold.
    void Row_Show(int channel);

    void Chann_Cell_Edit(Cell cell);
    Cell_Editor Band_Editor(int channel);
    Cell_Editor Freq_Editor(Cell cell);
    Cell_Editor Tone_Editor(Cell cell);
    Cell_Editor List_Editor(Cell cell);
    Cell_Editor Name_Editor(Cell cell);

    void Commit_Freq(Cell cell, const Freq_Entry& entry);
    Cell After(Cell cell) const;
    bool Is_Set(int channel, int column) const;

    Grid* MSF_Chann;
};

}  // namespace zarvo
