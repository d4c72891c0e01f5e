#include "app/data_dialogs.h"

#include "app/files/file_dialog.h"
#include "app/files/number_file.h"
#include "app/radio_form.h"

namespace zarvo {
namespace {

constexpr File_Dialog_Kind Open_Kind{
    .purpose = File_Dialog_Kind::Open,
    .suffix = ".dat",
    .title = {"打开文件", "Open File"},
    .bad_character = {"打开文件名无效 ", "Open the file name is nullity "},
    .bad_suffix = {"无效的文件后缀名！", "Nullity file suffix name."},
    .border = Form::Border::Fixed,
};
constexpr Message Opened{{"参数从文件调入成功 ！", "Succeed fold the parameter from file."}};

constexpr File_Dialog_Kind Save_Kind{
    .purpose = File_Dialog_Kind::Save,
    .suffix = ".dat",
    .title = {"保存文件", "Save File"},
    .bad_character = {"保存文件所需要的文件名无效 ", "Store the file name is nullity. "},
    .bad_suffix = Keep_Suffix,
};
constexpr Message Saved{{"参数保存完毕 ！", "Complete storing  parameter."}};

}  // namespace

Form_Host::Maker Form_open_chann(const Desk& desk) {
    // A write that runs meanwhile sends the rows as they stood when it began.
    const auto open = [&desk](File_Dialog& dialog, const QString& path) {
        desk.state.Open_File_Req.reset();
        return Tell_Result(dialog, File_Read(path, File_Form::Dat_File, desk.state.Edata), Opened);
    };
    return [&desk, open] { return new File_Dialog(desk.state, Open_Kind, open); };
}

// The windows show what is to be saved while the file is named, and again as it is written, since one
// may have hidden some of it meanwhile.
Form_Host::Maker Form_save_chann(const Desk& desk) {
    const auto save = [&desk](File_Dialog& dialog, const QString& path) {
        desk.state.Save_File_Req.reset();
        Show_All_Before_Sending(desk);
        return Tell_Result(dialog, File_Write(path, File_Form::Dat_File, desk.state.Edata), Saved);
    };
    return [&desk, save] {
        Show_All_Before_Sending(desk);
        return new File_Dialog(desk.state, Save_Kind, save);
    };
}

}  // namespace zarvo
