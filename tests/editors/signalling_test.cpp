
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

}  // namespace
}  // namespace zarvo
