/*
 * Describes an open and a save dialog for ".sig" files and returns functions that create them. The
 * two differ in their texts, in how a bad suffix is treated and in the request member of the
 * shared state that they are given.
 */
#include "editors/signalling/signal_files.h"

#include "app/files/file_dialog.h"

namespace zarvo {
namespace {

constexpr File_Dialog_Kind Open_Kind{
    .purpose = File_Dialog_Kind::Open,
    .suffix = ".sig",
    .title = {"打开信令参数文件", "Open Signal File"},
    .bad_character = {"打开信令参数文件名无效 ", "Open the file name of Signal parameter is nullity. "},
    .bad_suffix = {"无效的信令参数文件后缀名！", "Nullity file suffix name of Signal parameter."},
    .folders_first = true,
};

constexpr File_Dialog_Kind Save_Kind{
    .purpose = File_Dialog_Kind::Save,
    .suffix = ".sig",
    .title = {"保存信令参数文件", "Save Signal File "},
    .bad_character = {"保存信令参数所需要的文件名无效 ",
                      "Store the file name of Signal parameter need is nullity."},
    .bad_suffix = Keep_Suffix_Plain,
    .folders_first = true,
};

}  // namespace

// The lambda keeps a reference, so the state must outlive the maker.
Form_Host::Maker Form_open_sig(Shared_State& state) {
    return [&state] { return new File_Dialog(state, Open_Kind, state.Open_Sig_Req); };
}

Form_Host::Maker Form_save_sig(Shared_State& state) {
    return [&state] { return new File_Dialog(state, Save_Kind, state.Save_Sig_Req); };
}

}  // namespace zarvo
