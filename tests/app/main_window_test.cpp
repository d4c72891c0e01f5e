/*
 * Drives the whole main window against a simulated cable and radio, and judges it by what a user
 * would meet: panel texts, open windows, message boxes and the bytes that went out. Launch() comes
 * up in Chinese, while tests that begin with Start() meet English texts. Timers move by Wait() and
 * Cable.Advance(), so a test can stop in the middle of a packet. Messages() hands over what was
 * said since its last call, so a box that one check leaves behind turns up in the next.
 * Whole_Radio adds the opening of a transfer window before a read or a write.
 */
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

#include "app/dialogs.h"
#include "editors/channels/channel_columns.h"
#include "model/channels.h"
#include "model/fm.h"
#include "model/radio_model.h"
#include "model/tone2.h"
#include "model/tone5.h"
#include "tests/support/app_test.h"

namespace zarvo {
namespace {

using Main_Window = App_Test;

TEST_F(Main_Window, Starts_In_Chinese_On_The_Highest_Port_That_Opens_And_Identifies_The_Radio) {
    // COM9 is there too, yet COM5 is expected: the search at the start does not go as far as 9,
    // although the port dialog further down can use COM12.
    Cable.Ports = {3, 5, 9};
    Launch();
    Wait(1s);
    // The same port stands here twice because it is opened twice, and both openings come before
    // the first byte goes out, as the next test but one shows for COM8.
    EXPECT_EQ(Cable.Opened, (std::vector{5, 5}));
    EXPECT_FALSE(Cable.Is_Open());
    EXPECT_EQ(Main->windowTitle(), "Zarvo 双段车载电台编程软件 ( Kelto 客户版 )");
    EXPECT_EQ(Windows().Names(), QStringList{"frm_option"});

    QStringList panels;
    // Names stand in the odd panels and their values in the even ones. The eleventh is empty,
    // which is why the joined text ends with a bar.
    for (int panel = 1; panel <= 11; ++panel)
        panels << Panel(panel);
    EXPECT_EQ(
        panels.join('|'),
        "机  型:|KORVAN|序列号:|SIM000--261226--0001|固体版本:|SM.01.2.3|频段-A| 136-- 174 MHZ|频段-B| 400-- 480 MHZ|");
}

TEST_F(Main_Window, Without_A_Port_It_Says_So_Once_And_Starts_All_The_Same) {
    Cable.Ports = {};
    Launch();
    // The first editor is not open yet at this point. It comes up during the Wait() below,
    // together with the messages.
    EXPECT_EQ(Windows().Names(), QStringList{});
    Wait();
    // The advice on the screen's size comes only on a screen narrower than 1024, and then before
    // the port's message, so the expected list is put together from the screen that the test runs
    // on.
    const Said advice{"操作提示|建议将计算机的显示模式设置为 1024 X 768 "};
    EXPECT_EQ(Messages(), (Main->screen()->size().width() < 1024 ? advice : Said{}) +
                              Said{"操作提示|通讯端口打开错误，请正确设置通讯端口 ！"});
    // With no port to be found the setting ends at 1, and the options editor opens in spite of the
    // message.
    EXPECT_EQ(State.Comm_Port, 1);
    EXPECT_TRUE(Is_Open(Window::Options));
}

// The opening goes out a byte at a time on a timer, and drawing the first editor would hold it up.
// The port opens before, so that a message about it would come first.
TEST_F(Main_Window, Identifies_Once_The_First_Editor_Is_Drawn_Or_When_It_Is_Not) {
    // Watches for the first paint event of the options editor and notes what the cable has done by
    // then. Later paints are ignored, as they would overwrite the figures.
    struct Drawing_Spy final : QObject {
        explicit Drawing_Spy(Test_Devices& cable) : Cable(cable) {}
        bool eventFilter(QObject* target, QEvent* event) override {
            if (event->type() == QEvent::Paint && target->objectName() == Window::Options && !Seen) {
                Seen = true;
                Opened_Then = Cable.Opened;
                // Time moves on inside the paint event itself. Had the opening already begun, 50
                // ms would be enough for its first bytes to leave, and Sent_Then would not be 0.
                Cable.Advance(50ms);
                Sent_Then = Cable.Sent.size();
            }
            // False lets the event go on to its target, so the editor is still drawn as usual.
            return false;
        }
        Test_Devices& Cable;
        bool Seen = false;
        std::vector<int> Opened_Then;
        std::size_t Sent_Then = 0;
    } spy(Cable);
    // The filter sits on the application because the editor does not exist before Launch(). It
    // comes off again right after, as the spy lives only as long as this test.
    qApp->installEventFilter(&spy);
    Launch();
    qApp->removeEventFilter(&spy);
    // Without this check the count of 0 bytes would also pass if no paint event had ever come.
    EXPECT_TRUE(spy.Seen);
    EXPECT_EQ(spy.Opened_Then, (std::vector{8, 8}));
    EXPECT_EQ(spy.Sent_Then, 0);
    Wait(1s);
    EXPECT_EQ(Panel(2), "KORVAN");

    // The second half builds the window by hand, so that it can be hidden before Settle() lets any
    // paint event through. The first window goes before the new one is made, since both work on
    // the same State and Cable.
    Main.reset();
    Cable.Sent.clear();
    Main = std::make_unique<MDImain>(State, Cable, Premium_Edition());
    Main->MDIForm_Load();
    Main->hide();
    Settle();
    // With the editor hidden, the opening waits 500 ms on the suite's clock, and then goes out.
    Wait(499ms);
    EXPECT_TRUE(Cable.Sent.empty());
    Wait(1ms);
    // The wait of 500 ms is now over to the millisecond, but the first byte needs a little longer
    // to leave, hence the extra 50 ms.
    Wait(50ms);
    EXPECT_FALSE(Cable.Sent.empty());
}

TEST_F(Main_Window, A_Language_Switch_Relabels_The_Main_Window_Only) {
    // A radio that does not answer puts a status text into the panels, which shows below what a
    // switch does to a text already there.
    Cable.Tamper = Silence;
    Launch();
    EXPECT_EQ(Item("frm_adj").text(), "其他");
    Choose("Language_eng");
    EXPECT_EQ(Main->windowTitle(), "Zarvo Series Program Software.( Kelto Version ) ");
    EXPECT_EQ(Item("Prog_read").text(), "Read from radio");
    EXPECT_TRUE(Item("Language_eng").isChecked() && !Item("Language_chn").isChecked());
    // The editor was opened in Chinese and keeps its title. Only the main window is relabelled.
    EXPECT_EQ(Windows().Find(Window::Options)->windowTitle(), "可选参数编辑");

    Wait();
    EXPECT_EQ(Panel(3) + Panel(4), "Stat:Communication fault.");
    Choose("Language_chn");
    // The second choice of the same language must leave its item checked. A plain toggle would
    // clear the mark here.
    Choose("Language_chn");
    EXPECT_TRUE(Item("Language_chn").isChecked());
    // The item began as 其他, so a switch to English and back does not bring back the first text.
    EXPECT_EQ(Item("frm_adj").text(), "调整参数");
    // Only the label in panel 3 follows the language. The status in panel 4 stays in the words in
    // which it was written.
    EXPECT_EQ(Panel(3) + Panel(4), "序列号:Communication fault.");
}

TEST_F(Main_Window, Each_Command_Opens_Its_Window_And_Some_Close_The_Channel_Editor_First) {
    // The second text lists the windows that are open after the command, in order and joined by
    // blanks. A line without frm_chann, such as frm_FM, is a command that closes the channel
    // editor.
    const std::pair<const char*, const char*> cases[] = {
        {"File_New", "frm_chann"},
        {"File_Open", "frm_chann Form_open_chann"},
        {"File_saveas", "frm_chann Form_save_chann"},
        {"fm_chann_edit", "frm_FM"},
        {"sys_edit", "frm_chann frm_option"},
        {"Sig_dtmf", "frm_chann frm_dtmf"},
        {"Sig_2tone", "frm_chann frm_2tone"},
        {"Sig_5tone", "frm_chann frm_5tone"},
        {"frm_adj", "frm_chann frm_Adj_Txp"},
        {"Prog_read", "frm_chann Form_Comm_Read"},
        {"Prog_write", "frm_chann Form_Comm_Write"},
        {"edit_option", "frm_option"},
        {"edit_chann", "frm_chann"},
        {"edit_dtmf", "frm_dtmf"},
    };
    Start();
    for (const auto& [item, open] : cases) {
        // Every case begins with the channel editor open, since otherwise a command that closes it
        // would look the same as one that leaves it alone.
        Choose("chann_edit");
        Choose(item);
        // Choosing the command again must not add a second window, or its name would stand twice
        // in the list.
        Choose(item);
        EXPECT_EQ(Windows().Names().join(' '), open) << item;
        Windows().Unload(Windows().Names());
    }
    EXPECT_FALSE(Item("File_save").isEnabled());
    EXPECT_FALSE(Item("about").isVisible());

    Choose("save");
    Choose("exit");
    EXPECT_EQ(Windows().Names(), QStringList{});
    EXPECT_FALSE(Main->isVisible());
}

// The program ends at once, and a text typed but not yet stored stays unchecked and unstored.
TEST_F(Main_Window, Every_Exit_Ends_The_Program_Without_A_Question) {
    // Each entry leaves a text in a cell or a box without storing it. The first one also clicks on
    // another cell, which brings the complaint about the two digits, and takes that message at
    // once so that the exit can be seen to add none.
    const std::pair<const char*, std::function<void()>> typings[] = {
        {"a short five-tone frame, told once",
         [this] {
             Open(Window::Five_Tone);
             Click_Tab(1);
             Type("MSF_Encode", 3, 1, "12");
             Click("MSF_Encode", 4, 1);
             EXPECT_EQ(Messages(), Said{"Operate Prompt\"|Encode Digit is 5 Bits."});
         }},
        {"a VFO frequency",
         [this] {
             Open(Window::Options);
             Type("Text_Freq_a", "150");
         }},
        {"a short ANI code",
         [this] {
             Open(Window::Options);
             Type("Text_ANI", "8");
         }},
        {"a channel's frequency",
         [this] {
             Open(Window::Channels);
             Type("MSF_Chann", 0, Column::Rx_Freq, "146");
         }},
    };
    for (const char* exit : {"exit", "File_exit", "Menu_Exit", "the close box"}) {
        for (const auto& [typed, type] : typings) {
            Start();
            type();
            // Marked after the typing, so only what the exit itself would store counts as a
            // change.
            Mark();
            // The close box has no action of that name, so findChild() gives null and the window
            // is closed directly. The cast to void gives both branches the same type.
            Main->findChild<QAction*>(exit) ? Choose(exit) : void(Main->close());
            Settle();
            EXPECT_EQ(Messages(), Said{}) << exit << ", " << typed;
            EXPECT_FALSE(Main->isVisible()) << exit << ", " << typed;
            EXPECT_EQ(Since_Mark(), Changes{}) << exit << ", " << typed;
        }
    }
}

// A radio would take whatever follows a cut packet, the next start's opening too, for its rest. An exit
// while a packet goes out at its pace, a byte every 10 ms, ends the program only once it is out whole.
TEST_F(Main_Window, An_Exit_Waits_For_A_Packet_That_Has_Begun) {
    // start() brings a packet under way and returns in the middle of it, and sent is what must
    // have left by the time the window has gone.
    const struct {
        const char* sender;
        std::function<void()> start;
        std::size_t sent;  // bytes in all
    } cases[] = {
        {"the identification",
         [this] {
             Use(Window::Port_Setup);
             Choose("proc_setup");
             Click("Command_ok");
             // Bytes leave at 15, 25 and 35 ms, so at 40 ms three of the eight are out.
             Cable.Advance(40ms);
         },
         8},
        {"the alignment editor",
         [this] {
             Open(Window::Alignment);
             Click("Command_write");
             // The opening of 8 bytes is over by now and the packet of 21 has begun. The exit lets
             // that one finish and sends nothing after it, which makes 29 bytes in all.
             Cable.Advance(120ms);
         },
         8 + 21},
        {"the alignment editor closed just before",
         [this] {
             Open(Window::Alignment);
             Click("Command_write");
             Cable.Advance(120ms);
             // The editor that began the packet is gone before the exit is asked for, so the rest
             // of the packet cannot depend on that window staying open.
             Windows().Find(Window::Alignment)->parentWidget()->close();
             Settle();
             Cable.Advance(20ms);
         },
         8 + 21},
    };
    for (const auto& test : cases) {
        for (const char* exit : {"Menu_Exit", "the close box"}) {
            SCOPED_TRACE(std::string(test.sender) + ", " + exit);
            Main.reset();
            State = {};
            Start();
            Cable.Sent.clear();
            test.start();
            // An open port shows that the exchange is still going on. If it had ended already, the
            // exit would have nothing to wait for and the case would prove nothing.
            ASSERT_TRUE(Cable.Is_Open());
            Main->findChild<QAction*>(exit) ? Choose(exit) : void(Main->close());
            Settle();
            // The exit has been asked for, but the window stays until the Wait() below lets the
            // last byte out.
            EXPECT_TRUE(Main->isVisible());
            Wait();
            EXPECT_FALSE(Main->isVisible());
            EXPECT_EQ(Cable.Sent_Bytes().size(), test.sent);
            EXPECT_FALSE(Cable.Is_Open());
            EXPECT_EQ(Messages(), Said{});
        }
    }
}

TEST_F(Main_Window, The_Port_Dialog_Works_While_An_Identification_Holds_The_Old_Port) {
    Start();
    Cable.Ports = {8, 12};
    // With no answer the identification on COM8 goes on holding its port, and it still does after
    // the second below.
    Cable.Tamper = Silence;
    Use(Window::Port_Setup);
    Choose("proc_setup");
    EXPECT_TRUE(Find<QRadioButton>("Option8").isChecked());
    EXPECT_EQ(Focus_Name(), "Option8");
    Click("Command_ok");
    Wait(1s);
    EXPECT_EQ(Panel(2), "");
    ASSERT_TRUE(Cable.Is_Open());

    Choose("proc_setup");
    Click("Option2");
    Click("Command_ok");
    EXPECT_EQ(Messages(), Said{"Operate Prompt|Communication Port Open Error ！"});
    // The choice is stored even though COM2 could not be opened.
    EXPECT_EQ(State.Comm_Port, 2);

    Cable.Tamper = {};
    // The dialog stayed open after the refusal, so another port can be tried without choosing the
    // menu item again.
    Click("Option12");
    Click("Command_ok");
    Wait();
    EXPECT_FALSE(Is_Open(Window::Port_Setup));
    // COM2 is not in the list, as only openings that succeed are entered.
    EXPECT_EQ(Cable.Opened, (std::vector{8, 12}));
    EXPECT_EQ(Panel(2), "KORVAN");
}

// The first OK begins the opening on COM8, a byte every 10 ms from 15 ms on; the second comes before it,
// while it goes out, or just after it. The dialog answers with the second port's own result, and the
// opening already begun leaves whole. The radio is on COM12.
TEST_F(Main_Window, The_Port_Dialog_Stays_Open_Exactly_When_Its_Port_Fails_Whenever_OK_Comes) {
    const Packet opening(Prog_Head.begin(), Prog_Head.end());
    Start();
    Cable.Ports = {8, 12};
    // The radio is reached only through COM12, so any answer to the opening sent on COM8 is
    // emptied. The port opened last tells which one is in use.
    Cable.Tamper = [this](int, Packet& answer) {
        if (Cable.Opened.back() == 8)
            answer.clear();
    };
    Use(Window::Port_Setup);
    // The last of the eight bytes leaves at 15 + 7 x 10 = 85 ms. The delays therefore fall before
    // the first byte, after the third and right at the last.
    for (const Duration delay : {0ms, 40ms, 85ms}) {
        for (const int port : {3, 12}) {
            SCOPED_TRACE(testing::Message() << "COM" << port << " after " << delay.count() << " ms");
            const bool fails = port == 3;
            Cable.Sent.clear();
            Choose("proc_setup");
            Click("Option8");
            Click("Command_ok");
            Wait(delay);

            Choose("proc_setup");
            Click(QString("Option%1").arg(port));
            Click("Command_ok");
            Wait(1s);
            EXPECT_EQ(Messages(), fails ? Said{"Operate Prompt|Communication Port Open Error ！"} : Said{});
            EXPECT_EQ(Is_Open(Window::Port_Setup), fails);
            EXPECT_EQ(State.Comm_Port, port);
            EXPECT_EQ(Panel(2), fails ? "" : "KORVAN");
            Packet openings;
            // Counts the openings that must have left whole. After 40 ms and with COM12 that is 1
            // + 1, or 16 bytes. After 0 ms and with COM3 it is none, because the first opening is
            // given up before it sends a byte.
            for (int whole = (delay > 0ms) + !fails; whole > 0; --whole)
                openings.insert(openings.end(), opening.begin(), opening.end());
            EXPECT_EQ(Cable.Sent_Bytes(), openings);
            // A port that fails leaves its dialog open, so it is put away before the next round.
            Windows().Unload(Windows().Names());
            Settle();
        }
    }
}

// The device behind each port shows whole where its button has room, and is cut in the middle where it
// has not, so that the folder's start and the device's own name both show. An "&" in a path is no shortcut.
TEST_F(Main_Window, The_Port_Dialog_Shows_Each_Device_Whole_Or_Cut_In_The_Middle_To_Its_Room) {
    // The variable belongs to the whole process, so its value is kept here and put back after the
    // loop.
    const QByteArray ports = qgetenv("ZARVO_PORT_DIR");
    // A short folder, one of middling width and one far too long for a button. The first and the
    // last contain an ampersand, so the doubling is tried on whole and on cut captions.
    const QString folders[] = {"/a&b", "/" + QString(30, 'm'), "/" + QString(120, 'l') + "&"};
    Start();
    Messages();  // a small screen's advice
    Use(Window::Port_Setup);
    // Collects whether captions fitted or not. The check at the end asks for both, as otherwise
    // one of the two branches below might never have run.
    std::set<bool> seen;
    for (const QString& folder : folders) {
        qputenv("ZARVO_PORT_DIR", folder.toUtf8());
        Choose("proc_setup");
        for (int number = 1; number <= Port_Count; ++number) {
            const auto& option = Find<QRadioButton>(QString("Option%1").arg(number));
            const QString com = QString("COM%1").arg(number);
            const QString whole = QString("%1  (%2/%1)").arg(com, folder);
            // Qt draws a doubled ampersand as a single one and takes a lone one as a shortcut
            // mark. Widths are measured on the text as drawn, hence the undoubled copy.
            const QString caption = QString(option.text()).replace("&&", "&");
            SCOPED_TRACE(caption.toStdString());
            QStyleOptionButton look;
            look.initFrom(&option);
            look.text = option.text();
            // The style says how much width is left for the text beside the round mark, so the
            // test does not rely on a certain font or theme.
            const int room =
                option.style()->subElementRect(QStyle::SE_RadioButtonContents, &look, &option).width();
            const bool fits = option.fontMetrics().horizontalAdvance(whole) <= room;
            seen.insert(fits);

            EXPECT_EQ(option.text(), QString(caption).replace('&', "&&"));
            if (fits) {
                EXPECT_EQ(caption, whole);
            } else {
                // For COM1 this is 4 + 5 = 9 characters: the name, two blanks, the bracket, and
                // the slash with the first letter of the folder.
                EXPECT_TRUE(caption.startsWith(whole.left(com.size() + 5)));
                EXPECT_TRUE(caption.contains(QChar(0x2026)) && caption.endsWith("/" + com + ")"));
                EXPECT_LE(option.fontMetrics().horizontalAdvance(caption), room);
            }
        }
        Windows().Unload(Windows().Names());
        Settle();
    }
    qputenv("ZARVO_PORT_DIR", ports);
    EXPECT_EQ(seen, (std::set{false, true}));
}

TEST_F(Main_Window, The_Two_Dialogs_That_No_Command_Reaches) {
    Start();
    // No menu item leads here, so the test makes the dialog itself and hands it to Open().
    Open(Window::Band_Type, [this] { return new Form_type(Main->Lent()); });
    Pick("Combo_type", "VHF2/UHF2");
    EXPECT_EQ(Text_Of("Label_band"), "  144 --  146");
    Click("Command_ok");
    // The first pair is the one that the label showed, and the second is the limits of the other
    // band.
    EXPECT_EQ(State.Limits, (Band_Limits{144, 146, 400, 520}));

    Open(Window::About, [this] { return new frmAbout(Main->Lent()); });
    EXPECT_EQ(Text_Of("cmdSysInfo"), "System Information(&S)...");
    Click("cmdSysInfo");
    EXPECT_EQ(Messages(), Said{"window_tests|此时系统信息不可用"});
    Click("cmdOk");
    EXPECT_EQ(Windows().Names(), QStringList{});
}

class Whole_Radio : public App_Test {
protected:
    // Leaves the transfer window as the one that Click() and Text_Of() address. Nothing is sent
    // until its own button is clicked.
    void Begin(const char* item, const char* window) {
        Start();
        Choose(item);
        Use(window);
    }
};

TEST_F(Whole_Radio, A_Read_Goes_On_Under_The_Boxes_That_Refuse_To_Disturb_It) {
    Begin("read", Window::Read_Radio);
    Click("Command_read");
    EXPECT_EQ(Text_Of("Label_tr_count"), "Connecting with transceiver. ");
    Click("Command_read");
    EXPECT_EQ(Messages(), Said_Busy);
    // The refusal of this click is a box as well, and the read has to run to its end while that
    // box is up.
    Click("Command_Cancel");
    Wait();
    EXPECT_EQ(Edata[256], Cable.Radio.Memory[256]);
    // The label still shows the last block here and turns to its closing words only after
    // Messages() has dealt with the boxes, so the order of these checks matters.
    EXPECT_EQ(Text_Of("Label_tr_count"), "Reading 200 Data Block");
    EXPECT_EQ(Messages(), (Said{"Operate prompt|Complete reading data from the transceiver.",
                                "Operate prompt|Read-write operating，don't close the window. ,"}));
    EXPECT_EQ(Text_Of("Label_tr_count"), "Read Data is Ok ！");
}

TEST_F(Whole_Radio, An_Open_Window_Keeps_Its_Captions_But_Speaks_The_New_Language) {
    Begin("read", Window::Read_Radio);
    // The window already has its English captions. What it says from here on is Chinese, while its
    // title and buttons stay as they are.
    Choose("Language_chn");
    Click("Command_read");
    EXPECT_EQ(Text_Of("Label_tr_count"), "正在与对讲机联络 ！");
    Wait();
    EXPECT_EQ(Messages(), Said{"操作提示|从对讲机中读取数据完毕 ！"});
    EXPECT_EQ(Text_Of("Label_tr_count"), "数据读出正常 ！");
    EXPECT_EQ(Windows().Find(Window::Read_Radio)->windowTitle(), "Read Data From Radio");
    EXPECT_EQ(Text_Of("Command_read") + Text_Of("Command_Cancel") + Text_Of("Command_Help"),
              "ReadCancelHelp");
}

TEST_F(Whole_Radio, Reopening_The_Window_Abandons_Its_Exchange_At_Once) {
    Begin("read", Window::Read_Radio);
    Click("Command_read");
    Wait(500ms);
    // No Wait() stands between this and the check of the port, so the old exchange must end in the
    // reopening itself and not at some later tick.
    Item("Prog_read").trigger();
    EXPECT_FALSE(Cable.Is_Open());
    Wait();
    // The blocks received in the first half second must not reach the image, as the read never
    // came to its end.
    EXPECT_EQ(Since_Mark(), Changes{});
}

TEST_F(Whole_Radio, A_Read_That_Fails_Leaves_The_Image_And_A_Cancel_Between_Attempts_Ends_It) {
    Begin("read", Window::Read_Radio);
    // Random contents make the radio differ from the image. With equal contents, blocks stored too
    // early would go unnoticed.
    Fill_Randomly(Cable.Radio.Memory, 5);
    // Each attempt stops halfway, with the blocks before it in hand.
    Cable.Tamper = [](int, Packet& answer) {
        // Only answers of 69 bytes whose third byte is 0x10 or more are dropped, so the connection
        // itself and the first blocks get through.
        answer.size() == 69 && answer[2] >= 0x10 ? answer.clear() : void();
    };
    Click("Command_read");
    Wait();
    EXPECT_EQ(Messages(), Said{"Operate prompt|Fail connect with transceiver."});
    // One opening for each attempt: the read gives up after the fourth.
    EXPECT_EQ(Cable.Opened.size(), 4);
    EXPECT_EQ(Text_Of("Label_tr_count"), "Communication fault.");
    // After a failed read the bar stays in sight and returns to 0, whereas a failed write hides
    // it.
    EXPECT_TRUE(Find<QProgressBar>("ProgressBar1").isVisible());
    EXPECT_EQ(Find<QProgressBar>("ProgressBar1").value(), 0);
    EXPECT_EQ(Since_Mark(), Changes{});

    Click("Command_read");
    Wait(3000ms);
    Click("Command_Cancel");
    Wait();
    EXPECT_FALSE(Is_Open(Window::Read_Radio));
    // The four openings of the first read and one of the second. Another attempt after the cancel
    // would make it six.
    EXPECT_EQ(Cable.Opened.size(), 5);
}

TEST_F(Whole_Radio, A_Write_Checks_The_Bands_First_And_Sends_Fresh_Five_Tone_Tables) {
    Begin("write", Window::Write_Radio);
    // Both sides are cleared, so the value found in the radio at the end can only come from tables
    // made for this write.
    Edata[512] = Cable.Radio.Memory[512] = {};
    Edata[12] = Row_With(Hex("00 00 00 18"));
    Click("Command_write");
    EXPECT_EQ(
        Messages(),
        Said{
            "Operate prompt|Channel 12that Receiving or transmitting frequency  out of frequency limitation range "});
    // The check of the bands comes before the port is touched, so a refused write never reaches
    // the radio.
    EXPECT_TRUE(Cable.Opened.empty());

    Erase(Edata[12]);
    Click("Command_write");
    Wait();
    EXPECT_EQ(Messages(), Said{"Operate prompt|Complete writing the data to transceiver."});
    EXPECT_EQ(Text_Of("Label_tr_count"), "Data Writed ！");
    EXPECT_EQ(Cable.Radio.Memory[512][0], 189);
}

// A Clear made while the rows go out stays in the image for the next write, and none of it is sent.
TEST_F(Whole_Radio, A_Write_Sends_The_Image_As_It_Stood_When_It_Began) {
    Begin("write", Window::Write_Radio);
    Click("Command_write");
    // Copied before any time passes, so this is the image that the radio must hold in the end.
    const Image began = Edata;
    Wait(2s);
    Open(Window::Channels);
    Click("Command_Clear");
    Wait();
    EXPECT_EQ(Messages(), Said{"Operate prompt|Complete writing the data to transceiver."});
    EXPECT_EQ(Changed(std::span(began).first(784), std::span(Cable.Radio.Memory).first(784)), Changes{});
    // Record 199 shows the two sides apart: cleared in the image, but not in the radio.
    EXPECT_EQ(Edata[199], Row_With({}));
    EXPECT_NE(Cable.Radio.Memory[199], Row_With({}));
}

TEST_F(Whole_Radio, A_Failed_Write_Hides_The_Bar) {
    Begin("write", Window::Write_Radio);
    Click("Command_write");
    Wait(500ms);
    // From here on no port can be opened, so further attempts are bound to fail.
    Cable.Ports = {};
    Wait();
    EXPECT_EQ(Messages(), Said{"Operate prompt|Fail connect with transceiver."});
    EXPECT_EQ(Text_Of("Label_tr_count"), "Communication fault.");
    EXPECT_FALSE(Find<QProgressBar>("ProgressBar1").isVisible());
}

// An editor open beside the read draws what the radio brought: a list open over a record that the read
// erased is put away, so that no key reaches that record, and a text box only looked at follows its cell.
TEST_F(Whole_Radio, A_Read_Redraws_The_Editors_Open_Beside_It) {
    const struct {
        const char* window;
        int tab;  // -1 for none
        const char* grid;
        Cell cell;
        const char* editor;
        // Refers into the simulated radio's memory, so an assignment through it changes what the
        // next read will bring.
        Row& record;  // in the radio
        Row before;
        Row brought;
        // The FM record shows how: the digits 0 8 8 1 0 0 0 0 appear as 88.10000 in place of the
        // 99.5 that stood there before.
        const char* shown;  // by the cell once the read has ended
    } cases[] = {
        {Window::Two_Tone,
         1,
         "MSF_Decode",
         {0, 2},
         "Combo_Decode",
         Tone2::Decode_Row(Cable.Radio.Memory, 0),
         Row_With({3, 1, 1, 4, 0, 0}),
         Row_With({}),
         ""},
        {Window::Five_Tone,
         1,
         "MSF_Encode",
         {2, 4},
         "Combo_Encode",
         Tone5::Code_Row(Cable.Radio.Memory, 2),
         Row_With({1, 2, 3, 4, 5, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 7}),
         Row_With({}),
         ""},
        {Window::FM,
         -1,
         "MSF_Chann",
         {3, 1},
         "Text_Edit",
         FM_Rec(Cable.Radio.Memory, 3),
         Row_With({0, 9, 9, 5, 0, 0, 0, 0}),
         Row_With({0, 8, 8, 1, 0, 0, 0, 0}),
         "88.10000"},
    };
    for (const auto& test : cases) {
        Begin("read", Window::Read_Radio);
        test.record = test.before;
        // The image takes the record as it was before, and only then does the radio get the new
        // one. The two differ in that single record when the read begins.
        Edata = Cable.Radio.Memory;
        test.record = test.brought;
        Click("Command_read");
        // The editor opens while the read is still going on, so the click below opens its list or
        // text box over the old value.
        Open(test.window);
        if (test.tab >= 0)
            Click_Tab(test.tab);
        Click(test.grid, test.cell.row, test.cell.column);
        Wait();
        EXPECT_EQ(Messages(), Said{"Operate prompt|Complete reading data from the transceiver."})
            << test.window;
        EXPECT_EQ(Cell_Text(test.grid, test.cell.row, test.cell.column), QString(test.shown)) << test.window;

        SCOPED_TRACE(test.window);
        Expect_Redrawn_Under(test.grid, test.cell, test.editor);
    }
}

// An editor behind the read window shows the new memory when the user comes back to it, and not before:
// a read written straight back sends what was read, the name of an empty channel included.
TEST_F(Whole_Radio, A_Read_Leaves_The_Editors_Behind_It_As_They_Are_Until_They_Are_Looked_At) {
    Start();
    Erase(Chann_Rec(Cable.Radio.Memory, 5));
    // The channel is erased but has a name. The channel editor erases such a name when it draws
    // the row, so the name tells whether a redraw has happened.
    Chann_Name(Cable.Radio.Memory, 5) = Row_With({'A', 'B'});
    Open(Window::Channels);
    Choose("read");
    Use(Window::Read_Radio);
    Click("Command_read");
    Wait();
    EXPECT_EQ(Messages(), Said{"Operate prompt|Complete reading data from the transceiver."});
    EXPECT_EQ(Chann_Name(Edata, 5), Row_With({'A', 'B'}));

    Use(Window::Channels);
    // Coming back to the editor makes it draw the new memory, and with that the name of the empty
    // channel goes from the image.
    Click("MSF_Chann", 0, 0);
    EXPECT_TRUE(Is_Erased(Chann_Name(Edata, 5)));
}

}  // namespace
}  // namespace zarvo
