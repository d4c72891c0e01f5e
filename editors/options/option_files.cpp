/*
 * Supplies makers for the open and the save dialog, each joining a fixed description of suffix,
 * titles and messages to its own request in the shared state. No dialog exists until a maker is
 * called.
 */
#include "editors/options/option_files.h"

#include "app/files/file_dialog.h"

namespace zarvo {
namespace {

constexpr File_Dialog_Kind Open_Kind{
    .purpose = File_Dialog_Kind::Open,
    .suffix = ".menu",
    .title = {"打开可选参数文件", "Open Optional File"},
    .bad_character = {"打开系统参数文件名无效 ", "Open the file name of system parameter is nullity. "},
    .bad_suffix = {"无效的系统参数文件后缀名！", "Nullity file suffix name of system parameter."},
    .folders_first = true,
};

constexpr File_Dialog_Kind Save_Kind{
    .purpose = File_Dialog_Kind::Save,
    .suffix = ".menu",
    .title = {"保存可选参数文件", "Save Optional File "},
    .bad_character = {"保存系统参数所需要的文件名无效 ",
                      "Store the file name of system parameter need is nullity."},
    .bad_suffix = Keep_Suffix_Plain,
    .folders_first = true,
};

}  // namespace

Form_Host::Maker Form_open_menu(Shared_State& state) {
    // The maker holds a reference to the state, which must therefore outlive it. A new dialog is
    // created at each call.
    return [&state] { return new File_Dialog(state, Open_Kind, state.Open_Sig_Req); };
}

Form_Host::Maker Form_save_menu(Shared_State& state) {
    return [&state] { return new File_Dialog(state, Save_Kind, state.Save_Sig_Req); };
}

}  // namespace zarvo
