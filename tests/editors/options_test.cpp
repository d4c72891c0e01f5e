/*
 * Drives the optional features window through its controls and compares what they show with the
 * bytes that the image holds. A test typically prepares the image, the frequency limits or the
 * simulated radio, calls Mark, acts with Pick, Type or Click, and takes the difference from
 * Since_Mark, so changes that it makes itself must come before Mark. A typed frequency or ANI code
 * is checked on leaving its box, which Leave brings about. Messages returns the message boxes and
 * closes them, and as a redraw may be waiting for that, a text read before the call can differ
 * from one read after it.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include "editors/options/vfo_entry.h"
#include "tests/support/app_test.h"

namespace zarvo {
namespace {

// Start runs before each test of this fixture. The language test uses App_Test directly, because
// it calls Launch itself and looks at the window before it chooses a language.
class Options : public App_Test {
protected:
    Options() { Start(); }

    // Clicking another box takes the focus away, which sets off the checks of the box that is
    // left. Several tests expect the focus on Text_PttId_End afterwards, so they depend on the
    // name used here.
    void Leave() { Click("Text_PttId_End"); }
};

using Option_Texts = App_Test;

// The window takes its language when it opens, and keeps it until it is opened again.
TEST_F(Option_Texts, Lists_And_Captions_Come_In_The_Language_Of_The_Opening) {
    // Positions count from 0. In Combo_tot position 3 is (3 + 1) x 15 = 60, and in Combo_Offset_A
    // position 1981 is 1981 x 0.05 = 99.05 MHz. Texts are compared exactly, blanks included.
    const struct {
        const char* control;
        int count;  // 0 for a caption
        int position;
        const char *chinese, *english;
    } texts[] = {
        {"Combo_Tdr", 2, 0, "关闭", "OFF"},
        {"Combo_Sql_le", 10, 9, "9", "9"},
        {"Combo_tot", 40, 3, "60", "60"},
        {"Combo_Toa", 11, 0, "关闭", "OFF"},
        {"Combo_Abr", 51, 0, "关", "OFF"},
        {"Combo_Dtmfst", 4, 0, "关闭", "OFF All "},
        {"Combo_Dtmfst", 4, 3, "按键侧音+发身份码侧音", "KB DTMFST + Send ANI DTMFST"},
        {"Combo_Pri_Ch", 200, 9, "CH-009", "CH-009"},
        {"Combo_Emc_Ch", 200, 199, "CH-199", "CH-199"},
        {"Combo_Sc_rev", 3, 0, "时间", "TO"},
        {"Combo_Ptt_id", 4, 3, "两者均发", "BOTH"},
        {"Combo_Ptt_lt", 31, 30, "30", "30"},
        {"Combo_Emc_Tp", 3, 2, "现场+远程", "Both"},
        {"Combo_ring", 11, 0, "关", "OFF"},
        {"Combo_MDF_B", 3, 2, "信道名称+信道号", "Channel+Name"},
        {"Combo_PonMsg", 3, 1, "显示字符", "MSG"},
        {"Combo_tx_led", 4, 2, "橙色", "Orange"},
        {"Combo_ANI_L", 3, 0, "3", "3"},
        {"Combo_REP_S", 4, 2, "1750Hz", "1750Hz"},
        {"Combo_REP_M", 5, 0, "关", "OFF"},
        {"Combo_txp_b", 2, 0, "高功率", "HIGH"},
        {"Combo_Band_A", 2, 1, "UHF", "UHF"},
        {"Combo_r_ctdcs_a", 261, 0, "关", "OFF"},
        {"Combo_t_ctdcs_b", 261, 1, "67.0", "67.0"},
        {"Combo_wn_a", 2, 1, "窄带", "NARROR"},
        {"Combo_sft_d_a", 3, 0, "关", "OFF"},
        {"Combo_sft_d_b", 3, 1, "加频", "+"},
        {"Combo_Offset_A", 2000, 1981, "99.050MHZ", "99.050MHZ"},
        {"Combo_step_b", 5, 1, "6.25 KHZ", "6.25 KHZ"},
        {"Combo_OptSig_b", 4, 0, "关", "OFF"},
        {"Combo_Spmute_a", 3, 1, "哑音与可选信令", "QT/DQT AND OPTSIG"},
        {"Combo_S_info_b", 15, 14, "15", "15"},
        {"Combo_Scr_a", 2, 0, "关闭", "OFF"},
        {"Frame_A", 0, 0, "Ａ段频率模式", "A Band Frequency Mode"},
        {"Label_MDF_A", 0, 0, "A 段信道显示方式", "A Channel Disp Way"},
        {"Label_REP_M", 0, 0, "中继转发条件", "Relay Condition "},
        {"Label_Toa", 0, 0, "发射结束预警（秒）", "TOT Pre-Alart[S]"},
        {"Label_ANI_L", 0, 0, "身份码长", "Lang"},
        {"Label_Ponmsg_Txt", 0, 0, "开机显示字符", "Power-On Message"},
        {"Label28", 0, 0, "MHZ", "MHZ"},
        {"Command_write", 0, 0, "写  入", "Write"},
    };
    const auto check = [&](bool chinese) {
        for (const auto& text : texts) {
            const QString expected = chinese ? text.chinese : text.english;
            if (text.count == 0) {
                EXPECT_EQ(Text_Of(text.control), expected) << text.control;
                continue;
            }
            const auto& list = Find<QComboBox>(text.control);
            EXPECT_EQ(list.count(), text.count) << text.control;
            EXPECT_EQ(list.itemText(text.position), expected) << text.control << ' ' << text.position;
        }
    };
    Launch();
    Use(Window::Options);
    check(true);
    Choose("Language_eng");
    // A message follows the new language at once, though the open window keeps its captions. The
    // code is then made valid so that no warning stands in the way, and Reactivate shows that a
    // redraw does not translate the window either.
    Type("Text_ANI", "1");
    Click("Text_PttId_End");
    EXPECT_EQ(Messages(), Said{"Operate Prompt|ANI ID code length is 3 to 5 digit."});
    Type("Text_ANI", "123");
    Click("Text_PttId_End");
    Reactivate();
    check(true);
    Click("Command_close");
    Open(Window::Options);
    EXPECT_EQ(Windows().Find(Window::Options)->windowTitle(), "Optional Features");
    check(false);
}

// An accepted frequency is rounded down to a step of 0.00025 MHz: 145.00624 becomes 145.00600,
// while 145.00625 is on a step and stays. A refused one still stores a replacement, 0.375 below
// the upper limit (179 gives 178.62500) or 0.025 above the lower (130 gives 130.02500), and an
// empty text counts as too low. The upper limit itself is accepted, anything beyond it is not. In
// a band from 145 to 145 the upper replacement would be 144.625, outside the band, hence
// 145.02500.
TEST(Vfo_Entry, Typed_Frequencies) {
    const struct {
        const char *typed, *stored;
        bool accepted;
        Vfo_Range range = {130, 179};
    } cases[] = {
        {"145.005", "145.00500", true},
        {"145.00625", "145.00625", true},
        {"145.00624", "145.00600", true},
        {"145.99999", "145.99975", true},
        {"179", "179.00000", true},
        {"179.001", "178.62500", false},
        {"435.5", "178.62500", false},
        {"129.9", "130.02500", false},
        {"", "130.02500", false},
        // A band of one MHz takes a frequency from above at its lower end too.
        {"145", "145.00000", true, {145, 145}},
        {"146", "145.02500", false, {145, 145}},
    };
    for (const auto& test : cases) {
        Row tuning{};
        EXPECT_EQ(Enter_Vfo_Freq(tuning, test.typed, test.range), test.accepted) << test.typed;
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
        // Mark follows the fill, so the zeroes are not counted as changes. Over zeroes any other
        // value shows up as a changed byte, whatever the pass before has stored.
        Mark();
        const QString name = QString("Combo_") + test.list;
        Pick(name, test.last_item);
        // Address 306 falls in row 224 + 19 = 243, at byte 2. The expected number is the item's
        // place in its list, except in the two ctdcs lists: there D754I is the last of 261 items,
        // at place 260, and is stored as 210.
        EXPECT_EQ(Since_Mark(), (Changes{{{224 + test.address / 16, test.address % 16}, test.position}}))
            << test.list;
        EXPECT_EQ(Find<QComboBox>(name).currentIndex(), Find<QComboBox>(name).count() - 1) << test.list;
    }
}

TEST_F(Options, Neither_A_Key_Nor_The_Wheel_Changes_A_List) {
    Open(Window::Options);
    for (const char* name : {"Combo_Sql_le", "Combo_Offset_A"}) {
        Find(name).setFocus();
        // A plain QComboBox would take both: a key looks for an item that begins with it, and a
        // turn of the wheel moves to a neighbouring one.
        Keys("1\b\r");
        QWheelEvent wheel({5, 5}, {}, {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&Find(name), &wheel);
    }
    Leave();
    EXPECT_EQ(Since_Mark(), Changes{});
}

TEST_F(Options, Drawing_Leaves_Good_Data_Alone) {
    Put(Edata[240], {1, 7, 9, 0, 0, 0, 1, 2});
    // A tone is held in tenths, low byte first: 0x07 and 0x03 make 0x0307, which is 775 and is
    // shown as 77.5. The last code is 210, so 211 matches no item and the list shows nothing, yet
    // the byte must stay as it is.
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

    // 10.655 is not a multiple of 0.05 and so no item of the list, which shows it all the same
    // until something is picked. A pick stores six digits, three on each side of the point:
    // 000.600.
    Pick("Combo_Offset_A", "00.600MHZ");
    EXPECT_EQ(Slice(Edata[240], 8, 6), Hex("0 0 0 6 0 0"));
}

TEST_F(Options, A_List_That_Shows_A_Value_Of_Its_Own_Still_Opens_On_A_Click) {
    Open(Window::Options);
    auto& list = Find<QComboBox>("Combo_Offset_A");
    const QPoint middle = list.rect().center();
    QTest::mousePress(&list, Qt::LeftButton, {}, middle);
    // Whatever popup is open by now takes the release, as it does on a desktop.
    QWidget* popup = QApplication::activePopupWidget();
    // The release is mapped through screen coordinates, so it lands on the same point as the press
    // whichever widget receives it, and the list must still be open afterwards.
    QWidget* under = popup ? popup : &list;
    QTest::mouseRelease(under, Qt::LeftButton, {}, under->mapFromGlobal(list.mapToGlobal(middle)));
    EXPECT_TRUE(list.view()->isVisible());
}

TEST_F(Options, Every_Redraw_Closes_Up_The_Codes_Even_When_They_Read_The_Same) {
    Open(Window::Options);
    // The text alone does not give the gap away, so the bytes are compared as well: 1 2 255 3 4 5
    // must become 1 2 3 4 5. 16 is no code, and dropping it leaves row 239 empty.
    Edata[238] = Row_With({1, 2, 255, 3, 4, 5});
    Edata[239] = Row_With({16});
    Reactivate();
    EXPECT_EQ(Text_Of("Text_PttId_Begin"), "12345");
    EXPECT_EQ(Edata[238], Row_With({1, 2, 3, 4, 5}));
    EXPECT_EQ(Edata[239], Row_With({}));
}

TEST_F(Options, An_Erased_Block_Becomes_What_Is_Shown) {
    Erase(Opt_Block.Of(Edata));
    Edata[237] = Row_With({1, 255, 2, 3});
    Open(Window::Options);
    // An erased byte becomes the last position of its list: 9 for Combo_Sql_le with 10 items, 39
    // for Combo_tot with 40. The bytes that still hold 255 belong to no list, and drawing leaves
    // them alone.
    EXPECT_EQ(Edata[224], Row_With({1, 255, 9, 255, 255, 39, 10, 255, 50, 1, 255, 255, 255, 255, 3, 1}));
    EXPECT_EQ(Edata[237], Row_With({1, 2, 3}));
    // The erased frequency comes to rest at 400.02500, and the offset on the last item of its
    // list, 099.950.
    EXPECT_EQ(Edata[240], Row_With({4, 0, 0, 0, 2, 5, 0, 0, 0, 9, 9, 9, 5, 0}));
    // The first four bytes are the receive and transmit codes. Unlike the other lists these go to
    // 0, which is OFF, and not to their last item.
    EXPECT_EQ(Edata[241], Row_With({0, 0, 0, 0, 14, 2, 3, 1, 1, 1, 2, 4}));
}

TEST_F(Options, A_Frame_Is_Checked_Against_The_Radios_Limits_For_The_Band_It_Shows) {
    Open(Window::Options);
    Pick("Combo_Band_A", "UHF");
    EXPECT_EQ(Slice(Edata[240], 0, 8), Hex("4 0 0 0 2 5 0 0"));

    // The new limits reach the window by way of the write, so that has to finish before the next
    // frequency is typed.
    Cable.Radio.Limits = {136, 174, 400, 470};
    Click("Command_write");
    Wait();
    Messages();
    // The leading point and the x are dropped on the way in, which leaves 435.5.
    Type("Text_Freq_a", ".43x5.5");
    Leave();
    EXPECT_EQ(Text_Of("Text_Freq_a"), "435.50000");
    EXPECT_EQ(Text_Of("Text_Range_A"), "400 - 470.9950");

    // 471 is above the upper limit of 470, so 470 - 0.375 = 469.625 takes its place, and the focus
    // returns to the box.
    Type("Text_Freq_a", "471");
    Leave();
    EXPECT_EQ(Messages(), Said{"操作提示|当前工作频率超出范围 ！"});
    EXPECT_EQ(Text_Of("Text_Freq_a"), "469.62500");
    EXPECT_EQ(Focus_Name(), "Text_Freq_a");

    // The 1 leaves no trace, but the point goes in as a tenth character. That is refused while the
    // user is still typing, with a text other than the one on leaving, and the box is emptied once
    // the message is closed.
    Keys("1.");
    EXPECT_EQ(Text_Of("Text_Freq_a"), "469.62500.");
    EXPECT_EQ(Messages(), Said{"Operate prompt|Over the range of  frequency ."});
    EXPECT_EQ(Text_Of("Text_Freq_a"), "");
}

// The image holds the replacement at once, and the box shows what was refused until the message is
// closed, unless a read that ended meanwhile has drawn what it brought.
TEST_F(Options, A_Refused_Frequency_Stays_In_Sight_Until_Its_Message_Is_Closed) {
    const Said out_of_range{"操作提示|当前工作频率超出范围 ！"};
    Open(Window::Options);
    Type("Text_Freq_a", "999");
    Leave();
    EXPECT_EQ(Text_Of("Text_Freq_a"), "999");
    EXPECT_EQ(Slice(Edata[240], 0, 8), Hex("1 7 8 6 2 5 0 0"));
    EXPECT_EQ(Messages(), out_of_range);
    EXPECT_EQ(Text_Of("Text_Freq_a"), "178.62500");

    // The radio gets a copy of the image with another frequency, 145.5, so the text in the box
    // tells whether it came from the read or from the refusal. Closing the refusal afterwards must
    // not bring back 999 or its replacement.
    Cable.Radio.Memory = Edata;
    std::ranges::copy(Hex("1 4 5 5 0 0 0 0"), Cable.Radio.Memory[240].begin());
    Click("Command_read");
    Type("Text_Freq_a", "999");
    Leave();
    Wait();
    EXPECT_EQ(Text_Of("Text_Freq_a"), "145.50000");
    // The newer box lies on top.
    EXPECT_EQ(Messages(),
              (Said{"Operate Prompt|Complete reading the data from transceiver.", out_of_range[0]}));
    EXPECT_EQ(Text_Of("Text_Freq_a"), "145.50000");

    // Too long a text is refused as it is pasted, while the user is still in the box.
    std::ranges::copy(Hex("1 4 6 5 0 0 0 0"), Cable.Radio.Memory[240].begin());
    Click("Command_read");
    Click("Text_Freq_a");
    Paste("1234567890");
    Wait();
    EXPECT_EQ(Text_Of("Text_Freq_a"), "146.50000");
    EXPECT_EQ(Messages(), (Said{"Operate Prompt|Complete reading the data from transceiver.",
                                "Operate prompt|Over the range of  frequency ."}));
    EXPECT_EQ(Text_Of("Text_Freq_a"), "146.50000");
}

// A newly shown band fits the frequency into its limits, and the frequency that leaves may belong to the
// other band, which is shown and fits it in turn. The radio's limits decide where that comes to rest.
TEST_F(Options, The_Band_Follows_The_Frequency_Until_It_Shows_The_Band_Of_What_Is_Stored) {
    const char* erased = "FF FF FF FF FF FF FF FF";
    // The first pair of limits belongs to VHF and the second to UHF, whatever their size: with
    // 400, 470, 130, 179 the UHF band shows 130 - 179.9950. A band without limits shows an empty
    // range.
    const struct {
        Band_Limits limits;
        const char* found;
        QString band, range, shown;
        const char* stored;
    } cases[] = {
        // A band A of 66 to 88 MHz puts 199 at 066.02500, whose first digit is that of UHF.
        {{66, 88, 400, 470}, "1 9 9 0 0 0 0 0", "UHF", "400 - 470.9950", "400.02500", "4 0 0 0 2 5 0 0"},
        // A radio without a band leaves nothing to fit a frequency into.
        {{0, 0, 0, 0}, "1 4 5 0 0 0 0 0", "VHF", "", "145.00000", "1 4 5 0 0 0 0 0"},
        // Band A above band B: each band's limits hold only frequencies whose first digit names the other.
        // A frequency inside band B is kept there, and one inside neither rests on the band of its last fit.
        {{400, 470, 130, 179}, "1 4 5 0 0 0 0 0", "UHF", "130 - 179.9950", "145.00000", "1 4 5 0 0 0 0 0"},
        {{400, 470, 130, 179}, erased, "VHF", "400 - 470.9950", "400.02500", "4 0 0 0 2 5 0 0"},
    };
    for (const auto& test : cases) {
        const std::string name = std::to_string(test.limits.Vhf_Min) + ' ' + test.found;
        const std::vector<Byte> found = Hex(test.found);
        const std::vector<Byte> stored = Hex(test.stored);
        // The limits and both frequencies must be in place before the window opens, because the
        // first drawing already fits the frequencies. Rows 240 and 242 hold those of frames A and
        // B.
        State.Limits = test.limits;
        for (const int row : {240, 242})
            std::ranges::copy(found, Edata[row].begin());
        Mark();
        Open(Window::Options);
        for (const char* frame : {"A", "B"}) {
            EXPECT_EQ(Text_Of(QString("Combo_Band_") + frame), test.band) << name;
            EXPECT_EQ(Text_Of(QString("Text_Range_") + frame), test.range) << name;
            EXPECT_EQ(Text_Of(QString("Text_Freq_") + QChar(frame[0]).toLower()), test.shown) << name;
        }
        Changes frequencies;
        // Digits that happen to agree are not among the expected changes. From 1 9 9 0 0 0 0 0 to
        // 4 0 0 0 2 5 0 0 places 0, 1, 2, 4 and 5 change, in both rows alike.
        for (int place = 0; place < 8; ++place)
            if (stored[place] != found[place])
                frequencies[{240, place}] = frequencies[{242, place}] = stored[place];
        EXPECT_EQ(Since_Mark(), frequencies) << name;

        // Drawing again changes nothing more.
        Mark();
        Reactivate();
        EXPECT_EQ(Since_Mark(), Changes{}) << name;
        Click("Command_close");
    }
}

TEST_F(Options, The_Power_On_Message_Is_Centred_With_Its_Blanks) {
    Open(Window::Options);
    Type("Text_PON_MSG_U", "a b?");
    // Each half of the row holds six characters, so four typed ones get a blank on either side.
    // Letters are stored as capitals, and the question mark as 11, which has become a blank by the
    // time the box is left.
    EXPECT_EQ(Slice(Edata[236], 0, 6), (std::vector<Byte>{' ', 'A', ' ', 'B', 11, ' '}));
    // Seven digits and a backspace leave six, which fill their half without blanks.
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
    // The right length is not enough: A123 and 0000 have four characters and are refused, while
    // 00000 and 1ab pass. A refusal returns the focus to the box, a valid code lets it move on.
    for (const auto& [code, said] : cases) {
        Type("Text_ANI", code);
        Leave();
        EXPECT_EQ(Messages(), said) << code;
        EXPECT_EQ(Focus_Name(), said.isEmpty() ? "Text_PttId_End" : "Text_ANI");
    }
    // The program's end asks nothing.
    const std::tuple<Action, const char*, Said> closings[] = {
        {[this] { Click("Command_close"); }, "9", length}, {[this] { Choose("Menu_Exit"); }, "8", {}}};
    // The Close button still gives its warning but closes the window regardless, and Menu_Exit
    // does so without one. The code is stored either way: the 8 typed last is found in row 237,
    // too short as it is.
    for (const auto& [close, code, said] : closings) {
        Open(Window::Options);
        Type("Text_ANI", code);
        close();
        EXPECT_EQ(Messages(), said);
        EXPECT_FALSE(Is_Open(Window::Options));
    }
    EXPECT_EQ(Edata[237], Row_With({8}));
}

// An erased code from a radio or a file is shown as it is, and holds back no command until it is typed.
TEST_F(Options, A_Code_As_Drawn_Is_Not_Checked_Until_It_Is_Changed) {
    // An erased code would fail the length check if it were made. Each command takes the focus
    // from the box or opens another window, and neither may set off that check or alter the erased
    // bytes.
    Erase(Edata[237]);
    Mark();
    const std::pair<Action, const char*> commands[] = {
        {[this] { Choose("File_Open"); }, Window::Open_Data},
        {[this] { Choose("File_saveas"); }, Window::Save_Data},
        {[this] { Choose("read"); }, Window::Read_Radio},
        {[this] { Choose("edit_chann"); }, Window::Channels},
        {[this] { Click("Command_save"); }, Window::Save_Data},
    };
    for (const auto& [command, window] : commands) {
        Open(Window::Options);
        Click("Text_ANI");
        command();
        EXPECT_EQ(Messages(), Said{}) << window;
        EXPECT_TRUE(Is_Open(window)) << window;
        Windows().Unload({window});
        Settle();
    }
    EXPECT_EQ(Since_Mark(), Changes{});

    Open(Window::Options);
    Type("Text_ANI", "12");
    Leave();
    EXPECT_EQ(Messages(), Said{"Operate Prompt|ANI ID code length is 3 to 5 digit."});
    EXPECT_EQ(Focus_Name(), "Text_ANI");
    // Nothing was typed since the warning, so leaving a second time goes through, and the short
    // code stays stored.
    Leave();
    EXPECT_EQ(Messages(), Said{});
    EXPECT_EQ(Focus_Name(), "Text_PttId_End");
    EXPECT_EQ(Edata[237], Row_With({1, 2}));
}

TEST_F(Options, Its_Exchange_Keeps_The_Program_Open_Whichever_Way_It_Is_Left) {
    const Said refused{"Operate prompt|Read-write operating，don't close the window.,"};
    Open(Window::Options);
    Click("Command_read");
    for (const char* exit : {"Menu_Exit", "File_exit", "exit"}) {
        Choose(exit);
        EXPECT_EQ(Messages(), refused) << exit;
        EXPECT_TRUE(Main->isVisible() && Is_Open(Window::Options)) << exit;
    }
    Wait();
    EXPECT_EQ(Messages(), Said{"Operate Prompt|Complete reading the data from transceiver."});
    Choose("exit");
    EXPECT_FALSE(Main->isVisible());
}

TEST_F(Options, Default_Starts_From_The_Image_As_It_Is_Now) {
    Open(Window::Options);
    // Both bytes are changed behind the open window. The first is that of Combo_Sc_Add, at 16 from
    // the start of the block, and the second belongs to no list tested above. Command_def must
    // undo the pick in Combo_Sql_le yet keep both, and redraw the window, which then shows ON.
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
