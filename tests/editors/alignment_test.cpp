/*
 * Checks the editing of a table of 16 rows of 16 bytes, first the limit checks alone, then the
 * whole window with a simulated radio on the cable. Values come from typing, the radio or a file
 * into State.Adj_Data and leave it for the radio or a file; premium exchanges row 9 only, standard
 * the whole table. Messages() both returns and closes the messages, so its place in a test decides
 * whether a box still shows a refused text or already its replacement. File requests are served by
 * a poll, hence the waits after them.
 */
#include <QFile>
#include <QProgressBar>

#include "app/files/number_file.h"
#include "editors/alignment/adj_entry.h"
#include "model/radio_model.h"
#include "tests/support/app_test.h"

namespace zarvo {
namespace {

class Alignment : public App_Test {
protected:
    void Open_In(Edition edition) {
        Start(std::move(edition));
        Open(Window::Alignment);
    }

    // Gives the differences from the factory table as {{row, byte}, new value}, so an empty result
    // means that the table equals the factory's, not that nothing has touched it.
    Changes Adjusted() const { return Changed(Adj_Def, State.Adj_Data); }

    // The window and the captions that the premium edition translates.
    QString Captions() {
        QStringList captions{Windows().Find(Window::Alignment)->windowTitle()};
        for (const char* name : {"Frame_Other", "Label3_15", "Label8", "Label9_0", "Label10_1",
                                 "Command_read", "Command_def", "Command_close"})
            captions += Text_Of(name);
        return captions.join('|');
    }
    // 0x3C0 counts rows, so the table lies at address 0x3C00. It is a view: what a test puts in it
    // is at once in the simulated radio's memory.
    std::span<Row> Radio_Table() { return std::span(Cable.Radio.Memory).subspan(0x3C0, 16); }
};

TEST(Alignment_Entry, Limits) {
    const std::string below = "下限频率不可小于该频段最低工作频率";
    const std::string above = "上限频率不可大于该频段最大工作频率";
    const std::string above_upper = "下限频率不可大于该频段上限频率";
    const std::string below_lower = "上限频率不可小于该频段下限频率";
    enum { Vhf, Uhf };
    // The bands run from 130 to 179 and from 400 to 520 MHz. In the UHF cases 987 is beyond the
    // band and so does not bind the upper limit: 500 passes, and 399 fails because it is under
    // 400. In the same way an upper limit of 15 lets 450 pass, but 521 exceeds the band's own 520.
    const struct {
        int band;
        const char *lower, *upper;
        std::string lower_fault, upper_fault;
    } cases[] = {
        {Vhf, "130", " 179", "", ""},
        {Vhf, "150", "150", "", ""},
        {Vhf, "129", "180", below, above},
        {Vhf, "140.5", "150.5", below, above},
        {Vhf, "1455", "2805", above_upper, above},
        {Vhf, "150", "140", above_upper, below_lower},
        // A limit outside the band, as a radio or a file gives it, holds the other back to the band alone.
        {Vhf, "150", "", "", below_lower},
        {Uhf, "987", "500", above_upper, ""},
        {Uhf, "987", "520", above_upper, ""},
        {Uhf, "987", "399", above_upper, below_lower},
        {Uhf, "450", " 15", "", below_lower},
        {Uhf, "521", " 15", above_upper, below_lower},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(Lower_Limit_Fault(test.band, test.lower, test.upper).value_or("").chn, test.lower_fault)
            << test.lower << ' ' << test.upper;
        EXPECT_EQ(Upper_Limit_Fault(test.band, test.lower, test.upper).value_or("").chn, test.upper_fault)
            << test.lower << ' ' << test.upper;
    }
}

// As every number of the program is read: the number that the text begins with, blanks skipped.
TEST(Alignment_Entry, A_Limit_Is_The_Number_That_Its_Text_Begins_With) {
    enum { Vhf, Uhf };
    const struct {
        int band;
        const char* text;
        int mhz;
    } cases[] = {{Uhf, "+450", 450}, {Vhf, "140\u3000", 140}, {Vhf, "140\u00A0", 140}, {Uhf, " 0450", 450},
                 {Vhf, "150.", 150}, {Vhf, "140x", 140},      {Vhf, "1 40", 140}};
    for (const auto& test : cases) {
        const QString text = QString::fromUtf8(test.text);
        // The other limit is the band's own bound, so a fault could come only from the text under
        // test.
        const QString lowest = QString::number(Freq_Min[test.band]);
        const QString highest = QString::number(Freq_Max[test.band]);
        EXPECT_FALSE(Lower_Limit_Fault(test.band, text, highest)) << test.text;
        EXPECT_FALSE(Upper_Limit_Fault(test.band, lowest, text)) << test.text;
        EXPECT_EQ(Limit_Mhz(text), test.mhz) << test.text;
    }
}

TEST_F(Alignment, Premium_Shows_And_Exchanges_The_Range_Row_Alone) {
    Open_In(Premium_Edition());
    for (const char* hidden : {"TabStrip1", "Command_open", "Command_save", "Text1_0"})
        EXPECT_FALSE(Find(hidden).isVisible()) << hidden;
    EXPECT_EQ(Captions(),
              "Other |Adjustable  frequency  range |Max frequency range (MHz)|Allow transmit|From|to|Read|"
              "Default|Close");
    EXPECT_EQ(Text_Of("Text_Freq_L_1") + Text_Of("Text_Freq_H_1"), " 400 480");

    // Random rows around row 9 show that the read takes that row alone: none of them turns up in
    // Adjusted(), though the request names 0x3C80, the row before it.
    Fill_Randomly(Radio_Table(), 5);
    // The UHF lower limit is not held as digits; it reads 400 + 15 and must stay as the radio has it.
    Radio_Table()[9] = {1, 2, 0, 1, 9, 9, 4, 0, 15, 4, 8, 0, 0, 0, 0, 7};
    Click("Command_read");
    Wait();
    Messages();
    Packet expected(Prog_Head.begin(), Prog_Head.end());
    std::ranges::copy(Hex("06 53 3C 80 40 06"), std::back_inserter(expected));
    EXPECT_EQ(Cable.Sent_Bytes(), expected);
    // Bytes 6 to 8 hold the UHF lower limit as hundreds, tens and ones: 4, 0, 15 gives 415. The
    // table takes the 15 as it is, and the write further on sends it back, changing only byte 10,
    // from the 8 of 480 to the 7 of 470.
    EXPECT_EQ(Adjusted(), (Changes{{{9, 1}, 2}, {{9, 4}, 9}, {{9, 8}, 15}, {{9, 15}, 7}}));
    EXPECT_EQ(Text_Of("Text_Freq_L_1"), " 415");

    // The radio's limits lie outside the bounds, and passing through them costs nothing.
    Click("Text_Freq_L_0");
    for (int box = 0; box < 3; ++box)
        Press(Qt::Key_Tab);
    EXPECT_EQ(Focus_Name(), "Text_Freq_H_1");
    Type("Text_Freq_H_1", "470");
    Cable.Sent.clear();
    Click("Command_write");
    Wait();
    EXPECT_EQ(Messages(), Said{"Operate Prompt|Complete writing optional parameters to the transceiver."});
    EXPECT_EQ(Radio_Table()[9], (Row{1, 2, 0, 1, 9, 9, 4, 0, 15, 4, 7, 0, 0, 0, 0, 7}));
    // Eight bytes go first, then the 21 of the packet, one at a time. From the first of these,
    // index 8, to the last, index 28, there are 20 gaps of 10 ms, hence 200 ms.
    ASSERT_EQ(Cable.Sent.size(), 8 + 21);
    EXPECT_EQ(Cable.Sent[28].at - Cable.Sent[8].at, 200ms);
}

// Alignment goes out a byte at a time. A window closed while one of its packets is going out lets that
// packet end, since the radio would take the next one for its rest, and then lets the port go.
TEST_F(Alignment, A_Window_Closed_Mid_Packet_Lets_It_Go_Out_Whole) {
    // At 40 ms the first eight bytes are still going out, 10 ms apart, and nothing may follow
    // them. At 120 ms the next packet is under way, 5 bytes for a read and 21 for a write, and
    // must reach its end.
    const struct {
        bool premium;
        const char* button;
        Duration closed_at;
        std::size_t sent;  // bytes in all
    } cases[] = {
        {true, "Command_read", 40ms, 8},       {true, "Command_read", 120ms, 8 + 5},
        {true, "Command_write", 40ms, 8},      {true, "Command_write", 120ms, 8 + 21},
        {false, "Command_read", 120ms, 8 + 5}, {false, "Command_write", 120ms, 8 + 21},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.premium ? "premium " : "standard ") + test.button + " closed at " +
                     std::to_string(test.closed_at.count()) + " ms");
        Main.reset();
        State = {};
        Open_In(test.premium ? Premium_Edition() : Standard_Edition());
        Cable.Sent.clear();
        Cable.Opened.clear();
        Click(test.button);
        Cable.Advance(test.closed_at);
        // The port has to be open here, or the close would not fall into the exchange and the case
        // would prove nothing.
        ASSERT_TRUE(Cable.Is_Open());
        Windows().Find(Window::Alignment)->parentWidget()->close();
        Settle();
        ASSERT_FALSE(Is_Open(Window::Alignment));
        Wait();
        EXPECT_EQ(Cable.Sent_Bytes().size(), test.sent);
        EXPECT_FALSE(Cable.Is_Open());
        EXPECT_EQ(Cable.Opened.size(), 1);
        EXPECT_EQ(Messages(), Said{});
    }
}

// The table holds the bound while the message is open, so that a save served meanwhile has it.
TEST_F(Alignment, A_Refused_Limit_Becomes_The_Bound_At_Once) {
    Open_In(Premium_Edition());
    Type("Text_Freq_H_1", "52155");
    EXPECT_EQ(Text_Of("Text_Freq_H_1"), "5215");
    Click("Command_write");
    EXPECT_EQ(Text_Of("Text_Freq_H_1"), "5215");
    // The box still shows 5215 while the table already holds 520: bytes 9 and 10 went from 4 8 to
    // 5 2. Messages() then closes the message, and after that the box shows the bound. The port
    // was never opened, so the refused write sent nothing.
    EXPECT_EQ(Adjusted(), (Changes{{{9, 9}, 5}, {{9, 10}, 2}}));
    EXPECT_EQ(Messages().size(), 1);
    EXPECT_EQ(Text_Of("Text_Freq_H_1"), "520");
    EXPECT_TRUE(Cable.Opened.empty());

    Click("Text_Freq_L_0");
    EXPECT_EQ(Messages(), Said{});
    EXPECT_EQ(Adjusted(), (Changes{{{9, 9}, 5}, {{9, 10}, 2}}));
}

// Whatever the radio holds, a box is held back once at most, and a value of the band leaves it.
TEST_F(Alignment, A_Limit_Beyond_The_Band_Holds_Nothing_Back) {
    Open_In(Premium_Edition());
    // The UHF limits read 987 and 480, so no upper limit within the band could satisfy the lower
    // one. The 399 must be refused once and replaced by 520, and that 520 must go out at the next
    // click though it is below 987.
    Radio_Table()[9] = {1, 3, 0, 1, 7, 9, 9, 8, 7, 4, 8, 0, 0, 0, 0, 0};
    Click("Command_read");
    Wait();
    Messages();
    EXPECT_EQ(Text_Of("Text_Freq_L_1"), " 987");

    Type("Text_Freq_H_1", "399");
    Click("Command_write");
    EXPECT_EQ(Messages(), Said{"Operate Prompt|Receive frequency of lower limit can't more than receive "
                               "frequency of upper limit."});
    EXPECT_EQ(Text_Of("Text_Freq_H_1"), "520");
    Click("Command_write");
    Wait();
    EXPECT_EQ(Messages(), Said{"Operate Prompt|Complete writing optional parameters to the transceiver."});
    EXPECT_EQ(Radio_Table()[9], (Row{1, 3, 0, 1, 7, 9, 9, 8, 7, 5, 2, 0, 0, 0, 0, 0}));

    Type("Text_Freq_H_1", "500");
    Press(Qt::Key_Tab);
    Click("Text_Freq_L_0");
    EXPECT_EQ(Messages(), Said{});
    EXPECT_EQ(Adjusted(), (Changes{{{9, 6}, 9}, {{9, 7}, 8}, {{9, 8}, 7}, {{9, 9}, 5}, {{9, 10}, 0}}));
}

TEST_F(Alignment, Every_Page_Edits_Its_Own_Rows) {
    Open_In(Standard_Edition());
    // In English too.
    EXPECT_EQ(
        Captions(),
        "发射功率调整（高功率）|频率范围限制|最大工作频率范围(MHZ)|发射允许 |从|到|读  取|默认值|关  闭");
    // The same boxes serve both power pages: Text1_0 edits row 0 on the first page, while Text2_15
    // edits row 3 after the change of tab. An empty text becomes 0, 0100 becomes 100, and a
    // refused 16 gives way to the factory's 5, so it leaves no trace in Adjusted().
    Type("Text1_0", "9");
    Type("Text1_2", " 7 ");
    Click_Tab(1);
    EXPECT_EQ(Windows().Find(Window::Alignment)->windowTitle(), "发射功率调整（低功率）");
    Type("Text2_15", "");
    Type("Text1_1", "16");
    EXPECT_EQ(Text_Of("Text1_1"), "16");
    EXPECT_EQ(Messages(), Said{"操作提示| 输入数字范围为 0 - 15 ！"});
    EXPECT_EQ(Text_Of("Text1_1"), "5");
    Click_Tab(2);
    Type("Text_SQ_UHF_9", "0100");
    Type("Text_Sq_Offset_VHF_15", "10");
    Type("Text_Sq_Offset_UHF_0", "7x");
    EXPECT_EQ(Messages(), Said{"操作提示| 输入数字范围为 0 - 10 ！"});
    Click_Tab(3);
    Pick("Combo_TXP_Temp", " 255");
    Pick("Combo_Tone_Dev", " 127");
    EXPECT_EQ(Adjusted(), (Changes{{{0, 0}, 9},
                                   {{0, 2}, 7},
                                   {{3, 15}, 0},
                                   {{5, 15}, 10},
                                   {{6, 9}, 100},
                                   {{8, 11}, 255},
                                   {{8, 12}, 127}}));

    Click("Command_def");
    EXPECT_EQ(Adjusted(), Changes{});
    EXPECT_EQ(Since_Mark(), Changes{});
}

TEST_F(Alignment, Standard_Exchanges_The_Whole_Table_And_Reports_What_A_Page_Cannot_Hold) {
    Open_In(Standard_Edition());
    // The first two lie under power boxes that take 0 to 15 and fall back to the factory's 12, in
    // the table at once and in the boxes when the messages close. The 200 in row 8 leaves its
    // combo box blank, and the one in row 15 raises no message; both stay in the table.
    Radio_Table()[0][0] = Radio_Table()[1][0] = Radio_Table()[8][1] = Radio_Table()[15][15] = 200;
    Click("Command_read");
    Wait();
    // What was refused stays in sight until its message is closed, and the end of the read comes last.
    EXPECT_EQ(Text_Of("Text1_0") + '|' + Text_Of("Text2_0"), "200|200");
    EXPECT_EQ(Adjusted(), (Changes{{{8, 1}, 200}, {{15, 15}, 200}}));
    const QString power_range = "操作提示| 输入数字范围为 0 - 15 ！";
    EXPECT_EQ(Messages(),
              (Said{power_range, power_range, "Operate Prompt|Complete reading the data from transceiver."}));
    EXPECT_EQ(Text_Of("Text1_0") + '|' + Text_Of("Text2_0"), "12|12");
    Click_Tab(3);
    EXPECT_EQ(Text_Of("Combo_CT_Dev"), "");
    EXPECT_EQ(Adjusted(), (Changes{{{8, 1}, 200}, {{15, 15}, 200}}));

    // Erased first, so that a row the write left out could not match the table.
    Erase(Radio_Table());
    Click("Command_write");
    Wait();
    EXPECT_EQ(Text_Of("Label_tr_count"), "Writing  14  Data Block");
    EXPECT_EQ(Find<QProgressBar>("ProgressBar1").value(), 93);
    Messages();
    EXPECT_EQ(Changed(State.Adj_Data, Radio_Table()), Changes{});
}

TEST_F(Alignment, Each_Request_Is_Served_With_Its_Own_Name) {
    Open_In(Standard_Edition());
    ASSERT_FALSE(File_Write("zeros.adj", File_Form::Adj_File, Adj_Table{}));
    ASSERT_FALSE(File_Write("image.dat", File_Form::Dat_File, Edata));
    Click("Command_open");
    Confirm_File(Window::Open_Alignment, "zeros.adj");
    Click("Command_save");
    Confirm_File(Window::Save_Alignment, "copy.adj");
    Wait(500ms);
    EXPECT_EQ(Messages(), (Said{"Operate Prompt|Succeed fold the optional parameters from file.",
                                "Operate Prompt|Complete storing optional parameters."}));
    EXPECT_EQ(Text_Of("Text1_0"), "0");
    EXPECT_EQ(QFile("copy.adj").size(), 16 * 50);

    // A save of the table is followed by the menu's request for a file of another kind. Each must
    // keep its own purpose and name: image.dat still reads as an image afterwards, so the save did
    // not land in it.
    Click("Command_save");
    Confirm_File(Window::Save_Alignment, "second.adj");
    Choose("open");
    Confirm_File(Window::Open_Data, "image.dat");
    Messages();
    Wait(500ms);
    EXPECT_EQ(Messages(), Said{"Operate Prompt|Complete storing optional parameters."});
    EXPECT_TRUE(QFile::exists("second.adj"));
    EXPECT_FALSE(File_Read("image.dat", File_Form::Dat_File, Edata));

    // A dialog outlives the editor, and what it asks waits for the editor to come back.
    Click("Command_save");
    Click("Command_close");
    Confirm_File(Window::Save_Alignment, "later.adj");
    Wait(1s);
    EXPECT_FALSE(QFile::exists("later.adj"));
    Open(Window::Alignment);
    Wait(500ms);
    EXPECT_EQ(Messages(), Said{"Operate Prompt|Complete storing optional parameters."});
    EXPECT_TRUE(QFile::exists("later.adj"));
}

// The table is sound before any message is read, so a save served in the same poll as a load saves the
// factory's values in place of those that the pages refuse.
TEST_F(Alignment, A_Save_Served_With_The_Load_Saves_What_The_Pages_Put_In_Place) {
    Open_In(Standard_Edition());
    Adj_Table file = Adj_Def;
    // 16 and 17 are past the 15 that the power boxes take. Before any message is closed the boxes
    // still show them, while the table already has the factory's 13 in both places, and that is
    // what the copy holds.
    file[0][1] = 16;
    file[1][2] = 17;
    ASSERT_FALSE(File_Write("bad.adj", File_Form::Adj_File, file));
    Click("Command_open");
    Confirm_File(Window::Open_Alignment, "bad.adj");
    Click("Command_save");
    Confirm_File(Window::Save_Alignment, "copy.adj");
    Wait(500ms);
    EXPECT_EQ(Text_Of("Text1_1") + '|' + Text_Of("Text2_2"), "16|17");
    EXPECT_EQ(Adjusted(), Changes{});
    Adj_Table saved{};
    EXPECT_FALSE(File_Read("copy.adj", File_Form::Adj_File, saved));
    EXPECT_EQ(Changed(Adj_Def, saved), Changes{});

    const QString power_range = "操作提示| 输入数字范围为 0 - 15 ！";
    EXPECT_EQ(Messages(), (Said{power_range, power_range,
                                "Operate Prompt|Succeed fold the optional parameters from file.",
                                "Operate Prompt|Complete storing optional parameters."}));
    EXPECT_EQ(Text_Of("Text1_1") + '|' + Text_Of("Text2_2"), "13|13");
}

TEST_F(Alignment, A_Load_Waits_For_The_Write_And_A_Bad_File_Changes_Nothing) {
    Open_In(Standard_Edition());
    Type("Text1_0", "9");
    const auto create = [](const char* name, const QByteArray& content) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    // 255 numbers fall one short of the table's 16 × 16. The next file has them all, but its last
    // is 256, one more than a byte holds.
    create("short.adj", QByteArray(" 7 ").repeated(255));
    create("high.adj", QByteArray(" 7 ").repeated(255) + "256");
    create("word.adj", "1.5" + QByteArray(" 7 ").repeated(255));
    const std::pair<const char*, QString> loads[] = {
        {"missing.adj", "The file cannot be read:"},
        {"short.adj", "The file is too short. It holds 255 of 256 numbers:"},
        {"high.adj", "256 in line 1 of the file is outside 0 to 255:"},
        {"word.adj", "\"1.5\" in line 1 of the file is not a whole number:"},
    };
    for (const auto& [name, why] : loads) {
        // The request goes straight into the shared state, with no dialog. The 9 typed earlier
        // must outlast each refused file: the table is neither partly filled nor set back.
        State.Open_File_Req = File_Request{name};
        Wait(500ms);
        EXPECT_EQ(Messages(), Said{"Operate prompt|" + why + '\n' + name});
        EXPECT_EQ(Adjusted(), (Changes{{{0, 0}, 9}})) << name;
    }
    State.Save_File_Req = File_Request{"no folder/a.adj"};
    Wait(500ms);
    EXPECT_TRUE(
        Messages().join("").startsWith("Operate prompt|The file could not be saved:\nno folder/a.adj"));
    Click("Command_def");

    ASSERT_FALSE(File_Write("zeros.adj", File_Form::Adj_File, Adj_Table{}));
    Erase(Radio_Table());
    // The load is asked for while the write is going on. Served at once, it would put zeros into
    // rows not yet sent; instead the radio gets the factory table in full, and the zeros reach the
    // table afterwards.
    Click("Command_write");
    State.Open_File_Req = File_Request{"zeros.adj"};
    Wait();
    EXPECT_EQ(Messages().last(), "Operate Prompt|Succeed fold the optional parameters from file.");
    EXPECT_EQ(Changed(Adj_Def, Radio_Table()), Changes{});
    EXPECT_EQ(State.Adj_Data, Adj_Table{});
}

}  // namespace
}  // namespace zarvo
