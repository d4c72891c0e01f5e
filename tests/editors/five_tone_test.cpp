/*
 * Drives the five-tone window over both its pages: the standards with their timing, and the codes
 * with the decode settings. Rows 576 to 607 of Edata hold it all, with standards from row 576,
 * codes from row 592 and the decode settings in row 607. The tests change these rows through the
 * editors, a data file or a signalling file, and compare the bytes with what the grids show.
 * Signalling files are asked for through requests in State, which the running window picks up, so
 * a wait must follow each request.
 */
#include <QFile>

#include "app/files/number_file.h"
#include "tests/support/app_test.h"

namespace zarvo {
namespace {

class Five_Tone_Editor : public App_Test {
protected:
    Five_Tone_Editor() {
        Start();
        Open(Window::Five_Tone);
    }
};

// A signalling file's numbers, a line to a row.
std::vector<QByteArrayList> Lines_Of(const QString& path) {
    // Blank lines are skipped and runs of blanks count as one, so a line's index is its row's
    // distance from 576. A file that cannot be opened gives no lines, which the size check of the
    // caller catches.
    QFile file(path);
    std::vector<QByteArrayList> lines;
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.trimmed().isEmpty())
                lines.push_back(line.simplified().split(' '));
    return lines;
}

TEST_F(Five_Tone_Editor, Standards_Page) {
    // An erased byte still has a time: the display is ten times the byte plus two, so 255 shows
    // 2570 and a pick of 200 stores 18. The two digit columns show a blank for 255.
    Erase(Edata[590]);
    Reactivate();
    EXPECT_EQ(Row_Text("MSF_Chann", 0), "CCIR1|100|A|E");
    EXPECT_EQ(Row_Text("MSF_Chann", 14), "MODAT|2570| | ");

    Click("MSF_Chann", 14, 1);
    EXPECT_EQ(Text_Of("Combo_edit") + Text_Of("Combo_stxh") + Text_Of("Label_freq_14"), "2570MODAT487.5");
    Pick("Combo_edit", "200");
    Click("MSF_Chann", 14, 3);
    Pick("Combo_edit", "F");
    // Byte 1 was never picked and must stay 255 between the two bytes that were.
    EXPECT_EQ(Edata[590], Row_With({18, 255, 15}));
}

TEST_F(Five_Tone_Editor, A_Data_File_Opened_From_The_Editor_Shows_On_Both_Pages) {
    Image file = Edata;
    file[576][0] = 18;
    // A code row holds three frames of five digits and its standard in byte 15. With all but the
    // first frame at 255, the other columns are blank.
    file[593] = Row_With({1, 2, 3, 4, 5}, 255);
    file[607][8] = 9;
    ASSERT_FALSE(File_Write("other.dat", File_Form::Dat_File, file));

    Click("Command_open");
    Confirm_File(Window::Open_Data, "other.dat");
    EXPECT_EQ(Messages(), Said{"Operate prompt|Succeed fold the parameter from file."});
    EXPECT_EQ(Cell_Text("MSF_Chann", 0, 1), "200");
    Click_Tab(1);
    EXPECT_EQ(Row_Text("MSF_Encode", 1), "2|12345|     |     |");
    EXPECT_EQ(Text_Of("Combo_Decode_Std"), "EEA");
    // Opening the file and looking at both pages must leave the image equal to the file, byte for
    // byte.
    EXPECT_EQ(Changed(file, Edata), Changes{});
}

TEST_F(Five_Tone_Editor, A_Tab_Change_Puts_Away_The_Codes_Editors_And_Leaves_The_Standards_List) {
    Click("MSF_Chann", 2, 2);
    Click_Tab(1);
    Click("MSF_Encode", 0, 1);
    EXPECT_TRUE(Find("Text_Encode").isVisible());
    Click_Tab(0);
    // The standards list survives the visit to the other page, while the frame editor is closed by
    // the change of tab.
    EXPECT_TRUE(Find("Combo_edit").isVisible());

    Click_Tab(1);
    EXPECT_FALSE(Find("Text_Encode").isVisible());
    // A click on a code's number puts the list on the other page away as well.
    Click("MSF_Encode", 5, 0);
    Click_Tab(0);
    EXPECT_FALSE(Find("Combo_edit").isVisible());
    EXPECT_EQ(Since_Mark(), Changes{});
}

TEST_F(Five_Tone_Editor, Decode_Settings_Keep_What_They_Cannot_Show) {
    Erase(Edata[607]);
    Reactivate();
    Click_Tab(1);
    // An erased value matches no item, so the lists stay without a choice rather than falling back
    // to the first one.
    EXPECT_EQ(Text_Of("Combo_Enc_ys1") + Text_Of("Combo_Decode_Std"), "");
    Pick("Combo_Enc_ys2", "150");
    Pick("Combo_Enc_ys4", "10");
    Pick("Combo_Decode_Std", "EEA");
    Pick("Combo_Dec_Res_Time", "8000");
    Click("Check_Decode_HJ_0");
    Click("Check_Decode_Disp_2");
    // Only what was picked is written: 150 is stored as 15, 8000 as 79. Each tick clears its own
    // bit, bit 0 giving 254 and bit 2 giving 251, and the remaining bytes stay 255.
    EXPECT_EQ(Edata[607], Row_With({255, 15, 255, 1, 255, 255, 255, 255, 9, 254, 251, 79}));
}

TEST_F(Five_Tone_Editor, A_Frame_Needs_Five_Digits_And_Keeps_The_User_Until_It_Has_Them) {
    const Said five{"Operate Prompt\"|Encode Digit is 5 Bits."};
    Click_Tab(1);
    // The g is no code digit and is not taken, so three digits stand in the frame. Neither another
    // cell nor the write button gets past it.
    Type("MSF_Encode", 3, 1, "agbc");
    Click("MSF_Encode", 4, 1);
    EXPECT_EQ(Messages(), five);
    Click("Command_write");
    EXPECT_EQ(Messages(), five);
    EXPECT_TRUE(Cable.Opened.empty());

    // The d and e complete ABCDE, and the 1 finds no room as a sixth digit.
    Keys("de1");
    Click("MSF_Encode", 3, 2);
    // A paste is taken whole and judged on leaving; the frame holds what fits of it.
    Paste("1234567");
    // The slice covers the second and third frames: five of the seven digits are stored and none
    // spills into the next frame.
    EXPECT_EQ(Slice(Edata[595], 5, 10), Hex("01 02 03 04 05 FF FF FF FF FF"));
    Click("MSF_Encode", 3, 4);
    EXPECT_EQ(Messages(), five);
    EXPECT_EQ(Text_Of("Text_Encode"), "1234567");
    Keys("\b\b");
    Click("MSF_Encode", 3, 4);
    Pick("Combo_Encode", "ZVEI1");
    EXPECT_EQ(Edata[595], Row_With({10, 11, 12, 13, 14, 1, 2, 3, 4, 5, 255, 255, 255, 255, 255, 3}));
    EXPECT_EQ(Row_Text("MSF_Encode", 3), "4|ABCDE|12345|     |ZVEI1");

    Type("MSF_Encode", 3, 3, "1");
    // Closing gives the same message but cannot be held up by it, unlike a click on another cell.
    Click("Command_close");
    EXPECT_EQ(Messages(), five);
    EXPECT_FALSE(Is_Open(Window::Five_Tone));
}

TEST_F(Five_Tone_Editor, A_Code_Begins_With_Its_First_Frame_And_Hides_Nothing) {
    Click_Tab(1);
    // In a code that has not been started, the second frame opens no editor.
    Click("MSF_Encode", 1, 2);
    EXPECT_FALSE(Find("Text_Encode").isVisible());

    Type("MSF_Encode", 0, 1, "");
    Click("MSF_Encode", 0, 2);
    // An empty first frame is accepted, and the later frames stay open to editing because they
    // still hold digits. Just the five bytes of the first frame have changed.
    EXPECT_TRUE(Find("Text_Encode").isVisible());
    EXPECT_EQ(Row_Text("MSF_Encode", 0), "1|     |34567|56789|CCIR1");
    EXPECT_EQ(Since_Mark().size(), 5);

    // A double-click hides the code in the grid alone, and what is hidden cannot be opened.
    Mark();
    Double_Click("MSF_Encode", 0, 0);
    EXPECT_EQ(Row_Text("MSF_Encode", 0), "1||||");
    Click("MSF_Encode", 0, 2);
    EXPECT_FALSE(Find("Text_Encode").isVisible());
    EXPECT_EQ(Since_Mark(), Changes{});
}

TEST_F(Five_Tone_Editor, Serves_Signalling_Files_And_Loads_None_In_Mid_Write) {
    State.Save_Sig_Req = File_Request{"a.sig"};
    Wait(500ms);
    EXPECT_EQ(Messages(), Said{"Operate Prompt|The signal parameters have been saved."});

    // These values differ from the saved file and must reach the radio whole, so the load
    // requested during the write has to wait for its end. Afterwards the file's values are back in
    // the image, which is why no change remains.
    Edata[576][0] = Edata[607][0] = 1;
    Click("Command_write");
    State.Open_Sig_Req = File_Request{"a.sig"};
    Wait();
    EXPECT_EQ(Messages().size(), 2);
    EXPECT_EQ(Cable.Radio.Memory[607][0], 1);
    EXPECT_EQ(Since_Mark(), Changes{});
    EXPECT_EQ(Cell_Text("MSF_Chann", 0, 1), "100");
}

TEST_F(Five_Tone_Editor, A_Signalling_File_Goes_By_Its_Own_Name_And_Is_Checked_Whole) {
    const QString saved = "Operate Prompt|The signal parameters have been saved.";
    Edata[600][3] = 7;
    State.Open_Sig_Req = File_Request{"absent.sig"};
    State.Save_Sig_Req = File_Request{"codes.sig"};
    Wait(500ms);
    // The save's box comes to lie over the load's.
    EXPECT_EQ(Messages(), (Said{saved, "Operate prompt|The file cannot be read:\nabsent.sig"}));

    // The rows from the standards' timing to the decode settings, and no more.
    std::vector<QByteArrayList> lines = Lines_Of("codes.sig");
    ASSERT_EQ(lines.size(), 32);
    EXPECT_EQ(lines[24].size(), 16);
    EXPECT_EQ(lines[24][3], "7");
    EXPECT_EQ(lines[31][11], "59");

    // Replaces the first number of the last line, which is byte 0 of row 607, and has the window
    // load the result. A failed assertion in here ends just this function, not the test around it.
    const auto load = [&](const QString& number) {
        lines[31][0] = number.toLatin1();
        QFile file("edited.sig");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (const QByteArrayList& line : lines)
            file.write(line.join(' ') + "\r\n");
        file.close();
        State.Open_Sig_Req = File_Request{"edited.sig"};
        Wait(500ms);
    };
    // The 7 in row 600 becomes part of the baseline, so the loads are judged by their own changes
    // alone.
    Mark();
    load("256");
    EXPECT_EQ(Messages(), Said{"Operate prompt|256 in line 32 of the file is outside 0 to 255:\nedited.sig"});
    // The bad number stands in the last line, so an unchanged image shows that no earlier line was
    // stored before the check was complete.
    EXPECT_EQ(Since_Mark(), Changes{});

    load("30");
    EXPECT_EQ(Messages(), Said{"Operate Prompt|The signal parameters have been loaded from the file."});
    EXPECT_EQ(Since_Mark(), (Changes{{{607, 0}, 30}}));
    Click_Tab(1);
    EXPECT_EQ(Text_Of("Combo_Enc_ys1"), "300");
}

}  // namespace
}  // namespace zarvo
