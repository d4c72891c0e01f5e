/*
 * Works the file dialogs as a user would, through the helpers of App_Test, and checks what they
 * list, say and leave behind. A data dialog reads or writes the image itself, while the option,
 * signal and adjust dialogs put a File_Request with the full path in State and close, leaving the
 * file to whoever takes the request. The tests use names relative to the current folder, where the
 * dialogs open.
 */
#include <sys/stat.h>

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QTreeWidget>

#include "app/data_dialogs.h"
#include "app/files/number_file.h"
#include "editors/alignment/adj_files.h"
#include "editors/options/option_files.h"
#include "editors/signalling/signal_files.h"
#include "model/dtmf.h"
#include "tests/support/app_test.h"

namespace zarvo {
namespace {

class File_Dialogs : public App_Test {
protected:
    File_Dialogs() { Start(); }

    // Picks the first folder below the current one, so a test has to make its folder before the
    // dialog opens and make no other beside it.
    void Enter_Only_Subfolder() {
        auto& folders = Find<QTreeWidget>("Dir1");
        folders.setCurrentItem(folders.currentItem()->child(0));
    }
};

TEST_F(File_Dialogs, Save_Then_Open_From_The_Lists) {
    QDir().mkdir("fleet");
    Fill_Randomly(Edata, 4);
    // Since_Mark at the end compares with this moment, so no change there means that the file
    // brought back what was erased in between.
    Mark();
    Choose("save");
    Use(Window::Save_Data);
    Enter_Only_Subfolder();
    // The name tries three things at once: outer blanks that are dropped, a suffix in capitals,
    // and a %2 that must not be taken for a place to fill.
    Confirm_File(Window::Save_Data, "  van %2.DAT ");
    EXPECT_EQ(Messages(), Said{"Operate prompt|Complete storing  parameter."});
    EXPECT_FALSE(Is_Open(Window::Save_Data));

    Erase(Edata);
    Choose("open");
    Use(Window::Open_Data);
    auto& files = Find<QListWidget>("File1");
    EXPECT_EQ(files.count(), 0);
    Enter_Only_Subfolder();
    // The drive that holds the folder, picked again, is no change of drive.
    Pick("Drive1", Find<QComboBox>("Drive1").currentText());
    files.setCurrentRow(0);
    EXPECT_EQ(Text_Of("Text1"), "van %2.DAT");
    Click("Command_enter");
    EXPECT_EQ(Messages(), Said{"Operate prompt|Succeed fold the parameter from file."});
    EXPECT_FALSE(Is_Open(Window::Open_Data));
    EXPECT_EQ(Since_Mark(), Changes{});
}

// A port's link in a folder leads to a device, and the folder list shows nothing that is not a folder.
TEST_F(File_Dialogs, The_Folder_List_Holds_Folders_Only) {
    ASSERT_TRUE(QDir().mkpath("fleet/vans"));
    // A relative link is resolved from its own folder, so this one leads to fleet/vans and counts
    // as a folder; the next two lead to a device and to nothing, and must not be listed.
    ASSERT_TRUE(QFile::link("vans", "fleet/lorries"));
    ASSERT_TRUE(QFile::link("/dev/null", "fleet/COM8"));
    ASSERT_TRUE(QFile::link("nowhere", "fleet/gone"));
    ASSERT_EQ(mkfifo("fleet/pipe", 0600), 0);
    QFile("fleet/notes.dat").open(QIODevice::WriteOnly);
    Choose("open");
    Use(Window::Open_Data);
    auto& folders = Find<QTreeWidget>("Dir1");
    Enter_Only_Subfolder();
    folders.currentItem()->setExpanded(true);
    QStringList listed;
    for (int child = 0; child < folders.currentItem()->childCount(); ++child)
        listed << folders.currentItem()->child(child)->text(0);
    EXPECT_EQ(listed, (QStringList{"lorries", "vans"}));
    Click("Command_close");
}

// Nothing but a file can be opened or saved onto, whatever its name says.
TEST_F(File_Dialogs, The_File_List_Holds_Files_Only) {
    ASSERT_TRUE(QDir().mkpath("fleet/folder.dat"));
    QFile("fleet/van.dat").open(QIODevice::WriteOnly);
    QFile("fleet/.spare.dat").open(QIODevice::WriteOnly);
    QFile("fleet/notes.txt").open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link("van.dat", "fleet/lorry.dat"));
    ASSERT_TRUE(QFile::link("/dev/null", "fleet/dev.dat"));
    ASSERT_TRUE(QFile::link("nowhere.dat", "fleet/gone.dat"));
    // Opening a pipe to read would wait until something opens its other end, so a listed one could
    // hang the program.
    ASSERT_EQ(mkfifo("fleet/pipe.dat", 0600), 0);
    Choose("open");
    Use(Window::Open_Data);
    Enter_Only_Subfolder();
    const auto& files = Find<QListWidget>("File1");
    QStringList listed;
    for (int row = 0; row < files.count(); ++row)
        listed << files.item(row)->text();
    // A link counts as what it leads to, so lorry.dat is listed; a leading dot hides nothing.
    EXPECT_EQ(listed, (QStringList{".spare.dat", "lorry.dat", "van.dat"}));
    Click("Command_close");
}

TEST_F(File_Dialogs, Every_Kind_Checks_The_Name_In_Its_Own_Words) {
    const Desk& desk = Main->Lent();
    const struct {
        const char* name;
        Form_Host::Maker make;
        QString suffix, title, bad_character, bad_suffix;
    } kinds[] = {
        {Window::Open_Data, Form_open_chann(desk), ".dat", "Open File", "Open the file name is nullity ",
         "Nullity file suffix name."},
        {Window::Save_Data, Form_save_chann(desk), ".dat", "Save File", "Store the file name is nullity. ",
         "Advice don't modify file suffix name of system default ！"},
        {Window::Open_Options, Form_open_menu(State), ".menu", "Open Optional File",
         "Open the file name of system parameter is nullity. ",
         "Nullity file suffix name of system parameter."},
        {Window::Open_Signalling, Form_open_sig(State), ".sig", "Open Signal File",
         "Open the file name of Signal parameter is nullity. ",
         "Nullity file suffix name of Signal parameter."},
        {Window::Save_Signalling, Form_save_sig(State), ".sig", "Save Signal File ",
         "Store the file name of Signal parameter need is nullity.",
         "Advice don't modify file suffix name of system default."},
        {Window::Open_Alignment, Form_open_adj(State), ".adj", "Open Adjust File",
         "Open the file name of channel parameter is nullity ",
         "Nullity file suffix name of adjust parameter."},
    };
    for (const auto& kind : kinds) {
        // One dialog takes all the bad names in turn, since a refusal leaves it open.
        Open(kind.name, kind.make);
        EXPECT_EQ(Windows().Find(kind.name)->windowTitle(), kind.title);
        EXPECT_EQ(Text_Of("Text1"), '*' + kind.suffix);
        // The suffix is right in each of these names, so the character alone can be at fault.
        for (const char* stem : {"*", "a$", "a\\b", "../a", "#a#"}) {
            Confirm_File(kind.name, stem + kind.suffix);
            EXPECT_EQ(Messages(), Said{"Operate prompt|" + kind.bad_character});
        }
        // For .dat these are an empty name, "dat" without its dot, and "a.Dat". Other tests have a
        // suffix all in capitals accepted, so what fails in the last is the mix.
        for (const QString& name :
             {QString(), kind.suffix.mid(1), 'a' + kind.suffix.left(2).toUpper() + kind.suffix.mid(2)}) {
            Confirm_File(kind.name, name);
            EXPECT_EQ(Messages(), Said{"Operate prompt|" + kind.bad_suffix});
        }
        // Only blanks come off the ends: a wide blank after the name stays and hides the suffix.
        Use(kind.name);
        Click("Text1");
        Paste('a' + kind.suffix + QChar(0x3000));
        Click("Command_enter");
        EXPECT_EQ(Messages(), Said{"Operate prompt|" + kind.bad_suffix});
        Click("Command_close");
    }
    EXPECT_EQ(Windows().Names(), QStringList{});
    // A refused name must leave no request behind.
    EXPECT_FALSE(State.Open_Sig_Req || State.Save_Sig_Req || State.Open_File_Req);
}

TEST_F(File_Dialogs, A_Request_Carries_The_Chosen_Folder_And_The_Name) {
    QDir().mkdir("fleet");
    const struct {
        Form_Host::Maker make;
        QString name;
        // A reference, so that the checks in the loop see what the dialog has put in State.
        std::optional<File_Request>& request;
    } kinds[] = {
        {Form_open_menu(State), "a.menu", State.Open_Sig_Req},
        {Form_save_menu(State), ".MENU", State.Save_Sig_Req},
        {Form_open_sig(State), "b.sig", State.Open_Sig_Req},
        {Form_save_sig(State), "c.SIG", State.Save_Sig_Req},
        {Form_open_adj(State), "d.adj", State.Open_File_Req},
        {Form_save_adj(State), "e.adj", State.Save_File_Req},
    };
    for (const auto& kind : kinds) {
        Open("dialog", kind.make);
        Enter_Only_Subfolder();
        Confirm_File("dialog", kind.name);
        // Option and signal dialogs share a request, and nothing in the loop clears it, so the
        // path compared next, not this check, proves that the new one arrived.
        ASSERT_TRUE(kind.request);
        EXPECT_EQ(QString::fromStdString(kind.request->File_Name),
                  QDir::currentPath() + "/fleet/" + kind.name);
        EXPECT_FALSE(Is_Open("dialog"));
    }

    // A data file's dialog drops the alignment request of its own direction.
    Choose("save");
    // The loop has set both alignment requests; saving data drops the one for saving and leaves
    // the one for opening.
    Confirm_File(Window::Save_Data, "f.dat");
    Messages();
    EXPECT_TRUE(State.Open_File_Req && !State.Save_File_Req);
}

TEST_F(File_Dialogs, Each_Kind_Opens_On_Its_First_Control_And_Tab_Goes_Round_In_Its_Own_Order) {
    const Desk& desk = Main->Lent();
    // From the control that has the focus as the dialog opens, round to it again.
    const QStringList drives_first{"Text1", "Command_enter", "Command_close", "Drive1",
                                   "Dir1",  "File1",         "Text1"};
    const QStringList folders_first{"Dir1",          "File1",         "Drive1", "Text1",
                                    "Command_enter", "Command_close", "Dir1"};
    const struct {
        Form_Host::Maker make;
        const QStringList& order;
    } kinds[] = {
        {Form_open_chann(desk), drives_first},  {Form_save_chann(desk), drives_first},
        {Form_open_adj(State), drives_first},   {Form_save_adj(State), drives_first},
        {Form_open_menu(State), folders_first}, {Form_save_menu(State), folders_first},
        {Form_open_sig(State), folders_first},  {Form_save_sig(State), folders_first},
    };
    for (const auto& kind : kinds) {
        Open("dialog", kind.make);
        // Seven names take six Tabs, since the first is read before any key; the last must be the
        // first again.
        QStringList visited{Focus_Name()};
        for (int step = 1; step < kind.order.size(); ++step) {
            Press(Qt::Key_Tab);
            visited << Focus_Name();
        }
        EXPECT_EQ(visited, kind.order);
        Click("Command_close");
    }
}

// A write sends the rows as they stood when it began, so a file may replace them meanwhile.
TEST_F(File_Dialogs, Files_Open_While_Another_Window_Writes_And_The_Radio_Gets_The_Rows_Of_Its_Start) {
    ASSERT_FALSE(File_Write("zeros.dat", File_Form::Dat_File, Image{}));
    Open(Window::Five_Tone);
    // Set by hand in place of its dialog. The file now holds the signal rows as they are, row 600
    // among them, to be loaded after zeros.dat has wiped the image.
    State.Save_Sig_Req = File_Request{"tones.sig"};
    Wait(500ms);
    EXPECT_EQ(Messages(), Said{"Operate Prompt|The signal parameters have been saved."});

    Open(Window::Dtmf);
    // A copy, because the image changes twice before the write is over.
    Image began = Edata;
    // The first attempt fails, so the write goes on for seconds.
    Cable.Tamper = [](int number, Packet& answer) { number == 5 ? answer.clear() : void(); };
    Click("Command_write");
    // Long enough for the write to begin and far too short for it to finish, so both files arrive
    // while it runs.
    Wait(50ms);
    Choose("open");
    Confirm_File(Window::Open_Data, "zeros.dat");
    EXPECT_EQ(Messages(), Said{"Operate prompt|Succeed fold the parameter from file."});
    EXPECT_EQ(Edata[600], Row{});
    State.Open_Sig_Req = File_Request{"tones.sig"};
    Wait(500ms);
    EXPECT_EQ(Messages(), Said{"Operate Prompt|The signal parameters have been loaded from the file."});
    EXPECT_EQ(Edata[600], began[600]);

    Wait();
    EXPECT_EQ(Messages(), Said{"Operate Prompt|Complete writing DTMF Signal parameters to the transceiver."});
    EXPECT_EQ(Cable.Opened.size(), 2);
    // The computer keeps the zeros from the file, and the radio still gets the rows from before
    // it, though they went out again in a second attempt.
    EXPECT_EQ(Edata[Dtmf_Block.first], Row{});
    EXPECT_EQ(Changed(Dtmf_Block.Of(began), Dtmf_Block.Of(Cable.Radio.Memory)), Changes{});
}

}  // namespace
}  // namespace zarvo
