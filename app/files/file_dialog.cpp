/*
 * Lets the user choose drive, folder and name, with each choice feeding the next: a drive sets the
 * folder, a folder refills the file list, and a file fills the name box. The way back exists too,
 * since a change of folder also selects the drive that holds it. Confirming checks the name and
 * passes the full path to the Confirm function, whose result decides whether the dialog closes.
 */
#include "app/files/file_dialog.h"

#include <QDir>
#include <QListWidget>

#include <array>

#include "app/files/folder_list.h"
#include "model/text.h"
#include "platform/controls.h"
#include "platform/layout.h"
#include "platform/qt_strings.h"
#include "platform/system.h"

namespace zarvo {
namespace {

// The innermost of the drives that hold the folder.
QString Drive_Of(const QString& folder, const QComboBox& drives) {
    QString innermost;
    for (int index = 0; index < drives.count(); ++index) {
        const QString drive = drives.itemText(index);
        // Both sides end in "/" for the comparison, so "/media/usb2" is not taken to lie on
        // "/media/usb". For "/media/usb/a" both "/" and "/media/usb" match, and the longer one
        // wins. If no drive matches, the result is empty.
        if ((folder + '/').startsWith(drive.endsWith('/') ? drive : drive + '/') &&
            drive.size() > innermost.size())
            innermost = drive;
    }
    return innermost;
}

}  // namespace

File_Dialog::File_Dialog(Shared_State& state, const File_Dialog_Kind& kind, Confirm confirm)
    : Form(state, kind.border),
      Kind(kind),
      Confirmed(std::move(confirm)),
      Drive1(new Pick_List("Drive1", Drives())),
      Dir1(new Folder_List("Dir1")),
      File1(Named<QListWidget>("File1")),
      Text1(new Text_Box("Text1")) {
    setWindowTitle(Say(kind.title));
    Text1->Show(QString("*") + kind.suffix);
    Drive1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    const Action enter = [this] { Command_enter_Click(); };
    Text1->On_Enter = enter;
    // Picking the drive that holds the folder again changes nothing.
    Drive1->On_Pick = [this](int) {
        if (Drive1->currentText() != Drive_Of(Dir1->Path(), *Drive1))
            Dir1->Set_Path(Drive1->currentText());
    };
    connect(Dir1, &QTreeWidget::currentItemChanged, this, &File_Dialog::Dir1_Change);
    // When the list is cleared nothing is selected, the loop does not run and the typed name
    // stays.
    const auto take_name = [this] {
        for (const QListWidgetItem* file : File1->selectedItems())
            Text1->Show(file->text());
    };
    connect(File1, &QListWidget::itemSelectionChanged, this, take_name);
    // A click on the file that is already selected does not change the selection. This second
    // signal brings its name back after the user has typed over it.
    connect(File1, &QListWidget::itemClicked, this, take_name);

    const Text name_caption = kind.purpose == File_Dialog_Kind::Open ? Text("打开文件名：", "Open File:")
                                                                     : Text("保存文件名：", "Save File:");
    QPushButton* const ok = Button("Command_enter", Say({"确  定", "Confirm"}), enter);
    QPushButton* const cancel = Button("Command_close", Say({"取  消", "Cancel"}), [this] { Unload(); });
    setLayout(Down({
        Across({Label("Label_drive", Say({"驱动器：", "Drive:"})), {Drive1, 1}}),
        {Dir1, 1},
        {File1, 1},
        Across({
            Label(kind.name_label, Say(name_caption)),
            {Text1, 1},
            ok,
            cancel,
        }),
    }));
    layout()->setContentsMargins(12, 12, 12, 12);
    layout()->setSpacing(8);
    if (kind.folders_first) {
        const std::array<QWidget*, 6> order{Dir1, File1, Drive1, Text1, ok, cancel};
        // setTabOrder links two widgets at a time, so the chain is built from neighbouring pairs
        // in order.
        for (std::size_t index = 1; index < order.size(); ++index)
            setTabOrder(order[index - 1], order[index]);
    }
}

// Confirming here just leaves the path in the request slot, replacing one still waiting there, and
// closes the dialog. The slot is held by reference and must outlive the dialog.
File_Dialog::File_Dialog(Shared_State& state, const File_Dialog_Kind& kind,
                         std::optional<File_Request>& request)
    : File_Dialog(state, kind, [&request](File_Dialog&, const QString& path) {
          request = File_Request{path.toStdString()};
          return true;
      }) {}

QSize File_Dialog::sizeHint() const {
    return QSize(28, 25) * fontMetrics().height();
}

void File_Dialog::Form_Load() {
    Dir1->Set_Path(QDir::currentPath());
    if (Kind.folders_first) {
        Dir1->setFocus();
    } else {
        Text1->setFocus();
        // The box starts with a pattern such as "*.dat", and selecting it lets the first key typed
        // replace it.
        Text1->selectAll();
    }
}

void File_Dialog::Dir1_Change() {
    File1->clear();
    // The filter alone also lets through a link to a device, which no file can be read from or saved to.
    const QFileInfoList entries = QDir(Dir1->Path())
                                      .entryInfoList({QString("*") + Kind.suffix}, QDir::Files | QDir::Hidden,
                                                     QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries)
        if (entry.isFile())
            File1->addItem(entry.fileName());
    // Follows a move made in the folder tree, which may have crossed into another drive.
    Drive1->Show(Drive_Of(Dir1->Path(), *Drive1));
}

void File_Dialog::Command_enter_Click() {
    // Blanks alone: a wide blank or a tab at an end is part of the name, and so fails its checks.
    const QString name = Trim(Text1->text());
    const QString suffix = Kind.suffix;
    // The untouched "*.dat" is refused here because of its "*". Both slashes are refused as well,
    // so a name cannot lead into another folder than the one shown.
    if (std::ranges::any_of(name, [](QChar character) { return QString("*$\\/#").contains(character); }))
        Tell({Kind.bad_character});
    else if (!name.endsWith(suffix) && !name.endsWith(suffix.toUpper()))
        Tell({Kind.bad_suffix});
    else if (Confirmed(*this, QDir(Dir1->Path()).filePath(name)))
        Unload();
}

}  // namespace zarvo
