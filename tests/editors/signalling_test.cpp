
#include "editors/signalling/tone2_entry.h"
#include "tests/support/app_test.h"

namespace zarvo {
namespace {

template <const char* const* Name>
class Signalling : public App_Test {
protected:
    Signalling() {
        Start();
        Open(*Name);
    }
};

using Dtmf_Editor = Signalling<&Window::Dtmf>;
using Two_Tone = Signalling<&Window::Two_Tone>;
using Five_Tone_Editor = Signalling<&Window::Five_Tone>;

TEST_F(Dtmf_Editor, Each_Box_Stores_Its_Own_Row_As_It_Is_Typed) {
    const std::pair<const char*, int> boxes[] = {
        {"Text_tx_Encode_0", 656}, {"Text_tx_Encode_14", 670}, {"Text_XC", 672}, {"Text_JT", 673},
        {"Text_BJ", 674},          {"Text_YY", 675},           {"Text_YB", 676}, {"Text_KJ", 677},
        {"Text_MID", 685},         {"Text_SID", 686},
    };
    for (const auto& [box, row] : boxes) {
        Image expected = Edata;
        expected[row] = Row_With({10, 11, 12, 13, 0});
        Type(box, "0*#x a\bD");
        EXPECT_EQ(Changed(expected, Edata), Changes{}) << box;
    }

    Click("Text_XC");
    Paste("1x2" + QString(20, '3'));
    EXPECT_EQ(Edata[672], Row_With({1, 255, 2}, 3));
    Click("Text_JT");
    EXPECT_EQ(Text_Of("Text_XC"), "12" + QString(13, '3'));
    EXPECT_EQ(Slice(Edata[672], 0, 3), Hex("1 2 3"));
}

TEST_F(Dtmf_Editor, Settings_Change_Their_Own_Bits) {
    Erase(std::span(Edata).subspan(656, 32));
    Edata[687][4] = 5;
    Reactivate();
    EXPECT_EQ(Edata[671], Row_With({195, 195}));
    EXPECT_EQ(Text_Of("Combo_Dec_qh") + '|' + Text_Of("Combo_Dec_Space_Code"), "5|");

    for (const char* box : {"Check_M_0", "Check_S_4", "Check_Tx", "Check_Ctrl_En"})
        Click(box);
    Pick("Combo_Dec_qh", "D");
    Pick("Combo_Dec_Space_Code", "#");
    Pick("Combo_Dec_Proc_Ys", "500");
    Pick("Combo_Dec_Res_Time", "100");
    Pick("Combo_Enc_ys2", "60");
    EXPECT_EQ(Edata[687], Row_With({0, 0xFE, 0xEF, 0xFD, 0, 12, 4, 0}));
    EXPECT_EQ(Edata[671], Row_With({195, 1}));
    EXPECT_FALSE(Find("Text_SID").isEnabled() || Find("Check_M_4").isEnabled());

    Click("Command_def");
    EXPECT_TRUE(Find("Text_SID").isEnabled());
    EXPECT_EQ(Since_Mark(), Changes{});
}

TEST(Two_Tone_Entry, The_Two_Tables_Round_Differently) {
    const struct {
        const char* text;
        int encoded, decoded;
    } cases[] = {{"1124.5", 1125, 1124}, {"299.6", 0, 300}, {"3000.5", 0, 3000},
                 {"3001.5", 0, 0xFFFF},  {".", 0, 0xFFFF},  {"12.34.5", 0, 0xFFFF}};
    for (const auto& test : cases) {
        Image image{};
        EXPECT_EQ(Enter_Encode_Tone(image[720], 1, test.text), test.encoded != 0) << test.text;
        EXPECT_EQ(Enter_Decode_Tone(image, 0, 1, test.text), test.decoded != 0xFFFF) << test.text;
        EXPECT_EQ(Word_Field{8}.Get(image[720]), test.encoded) << test.text;
        EXPECT_EQ(Word_Field{2}.Get(image[752]), test.decoded) << test.text;
    }
}

TEST_F(Two_Tone, An_Encode_Tone_Is_Committed_Before_A_Tab_Change_And_A_Bad_One_Is_Cleared) {
    Type("MSF_Encode", 3, 2, "1a0\b00");
    Click_Tab(1);
    EXPECT_EQ(Since_Mark(), (Changes{{{723, 8}, 0xE8}, {{723, 9}, 0x03}}));

    Click_Tab(0);
    Type("MSF_Encode", 3, 2, "5");
    Click("Command_write");
    EXPECT_EQ(Messages(), Said{"Operate Prompt\"|Frequency range 300Hz to 3000Hz"});
    EXPECT_TRUE(Cable.Opened.empty());
    Pick("Combo_enc_ys3", "600");
    EXPECT_EQ(Since_Mark(), (Changes{{{723, 8}, 0}, {{723, 9}, 0}, {{735, 2}, 60}}));
}

TEST_F(Two_Tone, A_Tone_Box_Stores_Into_The_Code_It_Was_Typed_For) {
    Click_Tab(1);
    Click("MSF_Decode", 5, 0);
    EXPECT_EQ(Text_Of("Frame_Dec_xx"), "6 Decode 2 Tone Frequency");
    Type("Text_C", "3000");
    Click("MSF_Decode", 1, 0);
    EXPECT_EQ(Since_Mark(),
              (Changes{{{757, 4}, 0xB8}, {{757, 5}, 0x0B}, {{757, 12}, 0x00}, {{757, 13}, 0x03}}));
    EXPECT_EQ(Text_Of("Text_C"), "1540.0");

    Click_Tab(0);
    Click_Tab(1);
    EXPECT_EQ(Text_Of("Frame_Dec_xx") + Text_Of("Text_A"), " 1 Decode 2 Tone Frequency1981.0");
}

TEST_F(Two_Tone, Decode_Entries_Are_Picked_And_A_Double_Click_Erases_Them) {
    Edata[738] = Row_With({12, 7, 17}, 0);
    Reactivate();
    EXPECT_EQ(Row_Text("MSF_Decode", 2), "3||0.None||A-B|0.None|0|A-B|0.None|0|A-B|0.None|0");

    Click_Tab(1);
    const std::pair<int, const char*> picks[] = {{4, "D-C"}, {5, "2.Transpond"}, {6, "16"}, {2, "1.Alert"}};
    for (const auto& [column, item] : picks) {
        Click("MSF_Decode", 2, column);
        Pick("Combo_Decode", item);
    }
    Click("MSF_Decode", 1, 0);
    EXPECT_EQ(Edata[738], Row_With({12, 1, 17, 11, 2, 16}, 0));
    EXPECT_EQ(Cell_Text("MSF_Decode", 2, 2), "");

    Edata[754] = Edata[752];
    Double_Click("MSF_Decode", 2, 0);
    EXPECT_EQ(Edata[738], Row_With(std::vector<Byte>(12, 255), 0));
    EXPECT_EQ(Edata[754], Edata[752]);
    EXPECT_EQ(Row_Text("MSF_Decode", 2), "3||||||||||||");
}

TEST_F(Five_Tone_Editor, Standards_Page) {
    Erase(Edata[590]);
    Reactivate();
    EXPECT_EQ(Row_Text("MSF_Chann", 0), "CCIR1|100|A|E");
    EXPECT_EQ(Row_Text("MSF_Chann", 14), "MODAT|2570| | ");

    Click("MSF_Chann", 14, 1);
    EXPECT_EQ(Text_Of("Combo_edit") + Text_Of("Combo_stxh") + Text_Of("Label_freq_14"), "2570MODAT487.5");
    Pick("Combo_edit", "200");
    Click("MSF_Chann", 14, 3);
    Pick("Combo_edit", "F");
    EXPECT_EQ(Edata[590], Row_With({18, 255, 15}));
}

TEST_F(Five_Tone_Editor, Decode_Settings_Keep_What_They_Cannot_Show) {
    Erase(Edata[607]);
    Reactivate();
    Click_Tab(1);
    EXPECT_EQ(Text_Of("Combo_Enc_ys1") + Text_Of("Combo_Decode_Std"), "");
    Pick("Combo_Enc_ys2", "150");
    Pick("Combo_Enc_ys4", "10");
    Pick("Combo_Decode_Std", "EEA");
    Pick("Combo_Dec_Res_Time", "8000");
    Click("Check_Decode_HJ_0");
    Click("Check_Decode_Disp_2");
    EXPECT_EQ(Edata[607], Row_With({255, 15, 255, 1, 255, 255, 255, 255, 9, 254, 251, 79}));
}

TEST_F(Five_Tone_Editor, A_Frame_Needs_Five_Digits_And_Keeps_The_User_Until_It_Has_Them) {
    const Said five{"Operate Prompt\"|Encode Digit is 5 Bits."};
    Click_Tab(1);
    Type("MSF_Encode", 3, 1, "agbc");
    Click("MSF_Encode", 4, 1);
    EXPECT_EQ(Messages(), five);
    Click("Command_write");
    EXPECT_EQ(Messages(), five);
    EXPECT_TRUE(Cable.Opened.empty());

    Keys("de1");
    Click("MSF_Encode", 3, 2);
    Paste("1234567");
    Click("MSF_Encode", 3, 4);
    Pick("Combo_Encode", "ZVEI1");
    EXPECT_EQ(Edata[595], Row_With({10, 11, 12, 13, 14, 1, 2, 3, 4, 5, 255, 255, 255, 255, 255, 3}));
    EXPECT_EQ(Row_Text("MSF_Encode", 3), "4|ABCDE|12345|     |ZVEI1");

    Type("MSF_Encode", 3, 3, "1");
    Click("Command_close");
    EXPECT_EQ(Messages(), five);
    EXPECT_FALSE(Is_Open(Window::Five_Tone));
}

TEST_F(Five_Tone_Editor, A_Code_Begins_With_Its_First_Frame_And_Hides_Nothing) {
    Click_Tab(1);
    Click("MSF_Encode", 1, 2);
    EXPECT_FALSE(Find("Text_Encode").isVisible());

    Type("MSF_Encode", 0, 1, "");
    Click("MSF_Encode", 0, 2);
    EXPECT_TRUE(Find("Text_Encode").isVisible());
    EXPECT_EQ(Row_Text("MSF_Encode", 0), "1|     |34567|56789|CCIR1");
    EXPECT_EQ(Since_Mark().size(), 5);

    Double_Click("MSF_Encode", 0, 0);
    EXPECT_TRUE(Is_Erased(Edata[592]));
}

TEST_F(Five_Tone_Editor, Serves_Signalling_Files_And_Loads_None_In_Mid_Write) {
    State.Save_Sig_Req = File_Request{"a.sig"};
    Wait(500ms);
    EXPECT_EQ(Messages(), Said{"Operate Prompt|The signal parameters have been saved."});

    Edata[576][0] = Edata[607][0] = 1;
    Click("Command_write");
    State.Open_Sig_Req = File_Request{"a.sig"};
    Wait();
    EXPECT_EQ(Messages().size(), 2);
    EXPECT_EQ(Cable.Radio.Memory[607][0], 1);
    EXPECT_EQ(Since_Mark(), Changes{});
    EXPECT_EQ(Cell_Text("MSF_Chann", 0, 1), "100");
}

}  // namespace
}  // namespace zarvo
