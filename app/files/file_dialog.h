// The one dialog that names a file, whatever its kind and whether it is to be opened or saved.
#pragma once

#include "platform/form.h"

class QListWidget;

namespace zarvo {

class Folder_List;
class Pick_List;
class Text_Box;

// What the save dialogs say about a wrong suffix.
inline constexpr Text Keep_Suffix{"建议不要修改系统默认的文件后缀名！",
                                  "Advice don't modify file suffix name of system default ！"};
inline constexpr Text Keep_Suffix_Plain{Keep_Suffix.chn,
                                        "Advice don't modify file suffix name of system default."};

struct File_Dialog_Kind {
    enum Purpose { Open, Save };

    Purpose purpose;
    const char* suffix;
    Text title;
    Text bad_character;
    Text bad_suffix;
    Form::Border border = Form::Border::Free_Standing;
    // The dialog opens in the folders, and Tab goes on to the files and only then up to the drives.
    bool folders_first = false;
    const char* name_label = "Label_name";
};

class File_Dialog final : public Form {
public:
    // Is given the folder and the name once the name has passed its checks. True closes the dialog.
    using Confirm = std::function<bool(File_Dialog& dialog, const QString& path)>;

    File_Dialog(Shared_State& state, const File_Dialog_Kind& kind, Confirm confirm);

    // A dialog that leaves the file itself to whichever editor serves the request.
    File_Dialog(Shared_State& state, const File_Dialog_Kind& kind, std::optional<File_Request>& request);

    QSize sizeHint() const override;

protected:
    void Form_Load() override;

private:
    void Dir1_Change();
    void Command_enter_Click();

    File_Dialog_Kind Kind;
    Confirm Confirmed;
    Pick_List* Drive1;
    Folder_List* Dir1;
    QListWidget* File1;
    Text_Box* Text1;
};

}  // namespace zarvo
