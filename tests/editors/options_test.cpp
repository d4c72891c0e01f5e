#include <QApplication>
#include <QWheelEvent>

#include "editors/options/vfo_entry.h"
#include "tests/support/app_test.h"

namespace zarvo {
namespace {

class Options : public App_Test {
protected:
    Options() { Start(); }

    void Leave() { Click("Text_PttId_End"); }
};

TEST(Vfo_Entry, Typed_Frequencies) {
    const struct {
        const char *typed, *stored;
        bool accepted;
    } cases[] = {
        {"145.005", "145.00500", true},   {"145.00625", "145.00625", true}, {"145.00624", "145.00600", true},
        {"145.99999", "145.99975", true}, {"179", "179.00000", true},       {"179.001", "178.62500", false},
        {"435.5", "178.62500", false},    {"129.9", "130.02500", false},    {"", "130.02500", false},
    };
    for (const auto& test : cases) {
        Row tuning{};
        EXPECT_EQ(Enter_Vfo_Freq(tuning, test.typed, {130, 179}), test.accepted) << test.typed;
        EXPECT_EQ(Vfo_Freq_Text(tuning), test.stored);
    }
}

TEST_F(Options, Every_List_Stores_Its_Position_In_Its_Own_Byte) {
    const struct {
        const char* list;
        const char* last_item;
        int address;  // from the start of the option block
        int position;
    } lists[] = {
        {"Tdr", "ON", 0, 1},
        {"Sql_le", "9", 2, 9},
        {"tot", "600", 5, 39},
        {"Toa", "10", 6, 10},
        {"Abr", "50", 8, 50},
        {"Beep", "ON", 9, 1},
        {"Dtmfst", "KB DTMFST + Send ANI DTMFST", 14, 3},
        {"Bcl", "ON", 15, 1},
        {"Sc_Add", "ON", 16, 1},
        {"Pri_Sc", "ON", 17, 1},
        {"Pri_Ch", "CH-199", 18, 199},
        {"Sc_rev", "SE", 19, 2},
        {"Ptt_id", "BOTH", 22, 3},
        {"Ptt_lt", "30", 23, 30},
        {"Emc_Tp", "Both", 25, 2},
        {"Emc_Ch", "CH-199", 26, 199},
        {"ring", "10", 27, 10},
        {"MDF_A", "Channel+Name", 29, 2},
        {"MDF_B", "Channel+Name", 30, 2},
        {"Autolk", "ON", 31, 1},
        {"PonMsg", "BATT", 32, 2},
        {"wt_led", "Purple", 33, 3},
        {"rx_led", "Purple", 34, 3},
        {"tx_led", "Purple", 35, 3},
        {"ANI_L", "5", 41, 2},
        {"REP_S", "2100Hz", 42, 3},
        {"REP_M", "DTMF", 43, 4},
        {"r_ctdcs_a", "D754I", 272, 210},
        {"t_ctdcs_b", "D754I", 306, 210},
        {"S_info_a", "15", 276, 14},
        {"Spmute_a", "QT/DQT OR OPTSIG", 277, 2},
        {"OptSig_b", "5TONE", 310, 3},
        {"Scr_a", "ON", 279, 1},
        {"wn_b", "NARROR", 312, 1},
        {"txp_a", "LOW", 281, 1},
        {"sft_d_b", "-", 314, 2},
        {"step_a", "25.00 KHZ", 283, 4},
    };
    Open(Window::Options);
    EXPECT_EQ(Windows().Find(Window::Options)->findChildren<QComboBox*>().size(), 51);
    Find("Combo_Tdr").setFocus();
    for (const auto& test : lists) {
        // The image changes beneath the active window, as when a whole-radio read ends.
        std::fill_n(&Edata[224], 20, Row{});
        Mark();
        const QString name = QString("Combo_") + test.list;
        Pick(name, test.last_item);
        EXPECT_EQ(Since_Mark(), (Changes{{{224 + test.address / 16, test.address % 16}, test.position}}))
            << test.list;
        EXPECT_EQ(Find<QComboBox>(name).currentIndex(), Find<QComboBox>(name).count() - 1) << test.list;
    }
}

TEST_F(Options, Neither_A_Key_Nor_The_Wheel_Changes_A_List) {
    Open(Window::Options);
    for (const char* name : {"Combo_Sql_le", "Combo_Offset_A"}) {
        Find(name).setFocus();
        Keys("1\b\r");
        QWheelEvent wheel({5, 5}, {}, {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&Find(name), &wheel);
    }
    Leave();
    EXPECT_EQ(Since_Mark(), Changes{});
}

TEST_F(Options, Drawing_Leaves_Good_Data_Alone) {
    Put(Edata[240], {1, 7, 9, 0, 0, 0, 1, 2});
    Put(Edata[241], {0x07, 0x03, 211, 0});
    Edata[236] = Row_With({'H', 'I', ' ', 'U', ' ', ' ', 'a', 11, 'B'});
    Mark();
    Open(Window::Options);
    Click("Text_Freq_a");
    Click("Text_PON_MSG_U");
    Click("Text_PON_MSG_D");
    Leave();
    EXPECT_EQ(Since_Mark(), Changes{});

    const std::pair<const char*, const char*> shown[] = {
        {"Text_Freq_a", "179.00012"},    {"Text_Range_A", "130 - 179.9950"},
        {"Combo_Offset_A", "10.655MHZ"}, {"Combo_offset_b", "01.625MHZ"},
        {"Combo_r_ctdcs_a", "77.5"},     {"Combo_t_ctdcs_a", ""},
        {"Text_PON_MSG_U", "HI U"},      {"Text_PON_MSG_D", "B"},
        {"Text_ANI", "8D8D8"},
    };
    for (const auto& [name, text] : shown)
        EXPECT_EQ(Text_Of(name), text) << name;

    Pick("Combo_Offset_A", "00.600MHZ");
    EXPECT_EQ(Slice(Edata[240], 8, 6), Hex("0 0 0 6 0 0"));
}

TEST_F(Options, An_Erased_Block_Becomes_What_Is_Shown) {
    Erase(Opt_Block.Of(Edata));
    Edata[237] = Row_With({1, 255, 2, 3});
    Open(Window::Options);
    EXPECT_EQ(Edata[224], Row_With({1, 255, 9, 255, 255, 39, 10, 255, 50, 1, 255, 255, 255, 255, 3, 1}));
    EXPECT_EQ(Edata[237], Row_With({1, 2, 3}));
    EXPECT_EQ(Edata[240], Row_With({4, 0, 0, 0, 2, 5, 0, 0, 0, 9, 9, 9, 5, 0}));
    EXPECT_EQ(Edata[241], Row_With({0, 0, 0, 0, 14, 2, 3, 1, 1, 1, 2, 4}));
}

TEST_F(Options, A_Frame_Is_Checked_Against_The_Radios_Limits_For_The_Band_It_Shows) {
    Open(Window::Options);
    Pick("Combo_Band_A", "UHF");
    EXPECT_EQ(Slice(Edata[240], 0, 8), Hex("4 0 0 0 2 5 0 0"));

    Cable.Radio.Limits = {136, 174, 400, 470};
    Click("Command_write");
    Wait();
    Messages();
    Type("Text_Freq_a", ".43x5.5");
    Leave();
    EXPECT_EQ(Text_Of("Text_Freq_a"), "435.50000");
    EXPECT_EQ(Text_Of("Text_Range_A"), "400 - 470.9950");

    Type("Text_Freq_a", "471");
    Leave();
    EXPECT_EQ(Messages(), Said{"操作提示|当前工作频率超出范围 ！"});
    EXPECT_EQ(Text_Of("Text_Freq_a"), "469.62500");
    EXPECT_EQ(Focus_Name(), "Text_Freq_a");

    Keys("1.");
    EXPECT_EQ(Messages(), Said{"Operate prompt|Over the range of  frequency ."});
    EXPECT_EQ(Text_Of("Text_Freq_a"), "");
}

TEST_F(Options, The_Power_On_Message_Is_Centred_With_Its_Blanks) {
    Open(Window::Options);
    Type("Text_PON_MSG_U", "a b?");
    EXPECT_EQ(Slice(Edata[236], 0, 6), (std::vector<Byte>{' ', 'A', ' ', 'B', 11, ' '}));
    Type("Text_PON_MSG_D", "1234567\b");
    Leave();
    EXPECT_EQ(Edata[236], Row_With({' ', 'A', ' ', 'B', ' ', ' ', '1', '2', '3', '4', '5', '6'}));
    EXPECT_EQ(Text_Of("Text_PON_MSG_U"), "A B");
}

TEST_F(Options, The_Ani_Warning_Comes_Once_And_Never_Keeps_The_Window_Open) {
    const Said length{"Operate Prompt|ANI ID code length is 3 to 5 digit."};
    const Said range{"Operate Prompt| Available ANI ID code from 00000 to 99999. "};
    const std::pair<const char*, Said> cases[] = {{"12", length},  {"123456", length}, {"A123", range},
                                                  {"0000", range}, {"00000", {}},      {"1ab", {}}};
    Open(Window::Options);
    for (const auto& [code, said] : cases) {
        Type("Text_ANI", code);
        Leave();
        EXPECT_EQ(Messages(), said) << code;
        EXPECT_EQ(Focus_Name(), said.isEmpty() ? "Text_PttId_End" : "Text_ANI");
    }
    for (const Action& close :
         {Action([this] { Click("Command_close"); }), Action([this] { Choose("Menu_Exit"); })}) {
        Open(Window::Options);
        Type("Text_ANI", "1");
        close();
        EXPECT_EQ(Messages(), length);
        EXPECT_FALSE(Is_Open(Window::Options));
    }
    EXPECT_EQ(Edata[237], Row_With({1}));
}

TEST_F(Options, Default_Starts_From_The_Image_As_It_Is_Now) {
    Open(Window::Options);
    Edata[225][0] = 1;
    Edata[230][0] = 99;
    Mark();
    Pick("Combo_Sql_le", "1");
    Click("Command_def");
    EXPECT_EQ(Since_Mark(), Changes{});
    EXPECT_EQ(Text_Of("Combo_Sc_Add"), "ON");
}

}  // namespace
}  // namespace zarvo
