// Everything that more than one window needs. main() owns it; nothing of it outlives the run.
#pragma once

#include <optional>
#include <string>

#include "model/alignment.h"
#include "model/bands.h"
#include "model/image.h"
#include "model/options.h"

namespace zarvo {

// A load or save that a file dialog asks of an editor. It carries its own name, so that no dialog
// confirmed later can redirect it.
struct File_Request {
    std::string File_Name;
};

struct Shared_State {
    Image Edata{};
    Adj_Table Adj_Data{};

    bool Lang_Chn = true;
    int Comm_Port = 1;

    // Those of the band type until a radio has told its own.
    int Band_Type = 0;
    Band_Limits Limits = Band_Lim[0];

    std::optional<File_Request> Open_File_Req;  // alignment files
    std::optional<File_Request> Save_File_Req;
    std::optional<File_Request> Open_Sig_Req;  // signalling files
    std::optional<File_Request> Save_Sig_Req;
};

// The image and the alignment table of a radio fresh from the factory.
void Factory_Default(Shared_State& state, Pon_Msg message);

}  // namespace zarvo
