// The FM broadcast editor: 16 stations, each a frequency and a name.
#pragma once

#include "app/editor.h"
#include "platform/grid.h"

namespace zarvo {

class frm_FM final : public Editor {
public:
    explicit frm_FM(const Desk& desk);

private:
    void Data2Form() override;
    void Load_Default() override;
    void Clear() override;

    void Row_Show(int station);
    void Chann_Cell_Edit(Cell cell);
    void Commit_Freq(int station, const QString& text);
    void Commit_Name(int station, const QString& text);

    Grid* MSF_Chann;
};

}  // namespace zarvo
