/*
 * Supplies the makers for the alignment editor's open and save dialogs. Both build the same dialog
 * class, which is given its own texts and its own request in the shared state, so a chosen path
 * reaches the right handler.
 */
#include "editors/alignment/adj_files.h"

#include "app/files/file_dialog.h"

namespace zarvo {
namespace {

constexpr File_Dialog_Kind Open_Kind{
    .purpose = File_Dialog_Kind::Open,
    .suffix = ".adj",
    .title = {"打开调整参数文件", "Open Adjust File"},
    .bad_character = {"打开信道参数文件名无效 ", "Open the file name of channel parameter is nullity "},
    .bad_suffix = {"无效的调整参数文件后缀名！", "Nullity file suffix name of adjust parameter."},
    .name_label = "Label_Name",
};

constexpr File_Dialog_Kind Save_Kind{
    .purpose = File_Dialog_Kind::Save,
    .suffix = ".adj",
    .title = {"保存调整参数文件", "Save Adjust File"},
    .bad_character = {"保存调整参数所需要的文件名无效 ",
                      "Store the file name of adjust parameter need is nullity. "},
    .bad_suffix = Keep_Suffix,
};

}  // namespace

// The maker keeps only a reference to the state, which must outlive it.
Form_Host::Maker Form_open_adj(Shared_State& state) {
    return [&state] { return new File_Dialog(state, Open_Kind, state.Open_File_Req); };
}

Form_Host::Maker Form_save_adj(Shared_State& state) {
    return [&state] { return new File_Dialog(state, Save_Kind, state.Save_File_Req); };
}

}  // namespace zarvo
