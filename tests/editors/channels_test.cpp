/*
 * Checks how a channel's sixteen bytes become grid text and how typed or picked text becomes bytes
 * again. Plain tests call the entry and column functions on rows they build themselves. The
 * fixture tests drive the real window with clicks and keys, then compare the shared image Edata,
 * where channel n has its settings in row n and its name in row 256 + n. Most window tests rest on
 * a baseline taken with Mark, so that Since_Mark lists just the bytes an action changed. Message
 * boxes are collected with Messages, and what a test reads before and after that call can differ.
 */
#include "model/channels.h"

#include <QHeaderView>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QScrollBar>
#include <QTest>

#include "app/files/number_file.h"
#include "editors/channels/channel_columns.h"
#include "editors/channels/channel_entry.h"
#include "tests/support/app_test.h"

namespace zarvo {
namespace {

constexpr const char* Chann = "MSF_Chann";
// Messages are compared whole, as title, bar and text, so the space before the full stop is part
// of the expected value.
const Said Rx_Range{"Operate prompt|Over the range of receive frequency ."};

// 145.0 MHz in, 145.6 MHz out, both with 67.0 Hz.
const Row Repeater = Row_With(Hex("00 00 50 14 00 00 56 14 9E 02 9E 02 00 00 00 04"));

// Frequencies are eight decimal digits, two to a byte with the lowest pair first, so 145.6 MHz is
// 00 00 56 14. Tones follow as words, low byte first: 9E 02 is 0x029E, or 670 tenths of a hertz.
// Every case starts from Repeater, whose different receive and transmit frequencies show whether
// an entry touched one or both.
TEST(Channel_Entry, Frequencies) {
    using enum Confirmed_By;
    // An accepted receive frequency is copied to the transmit side, while a refused one becomes
    // the lower limit and raises a message. The way of leaving matters: 179.5 is kept when the
    // cell is just left but becomes 130 on Enter. A refused 520.00001 leaves transmit at 145.6 on
    // leaving, whereas a refusal on Enter sets both sides to 130. For transmit, leaving with a
    // refused value also erases the transmit tone, and Enter keeps it. 430.0074 is stored as
    // 430.00625.
    const struct {
        bool rx;
        const char* text;
        Confirmed_By by;
        const char* bytes;
        bool message;
        Band_Limits limits = Band_Lim[0];
    } cases[] = {
        {true, "150", Leaving, "00 00 00 15 00 00 00 15 9E 02 9E 02", false},
        {true, "145", Enter, "00 00 50 14 00 00 50 14 9E 02 9E 02", false},
        {true, "179.5", Leaving, "00 00 95 17 00 00 95 17 9E 02 9E 02", false},
        {true, "179.5", Enter, "00 00 00 13 00 00 00 13 9E 02 9E 02", true},
        {true, "520.00001", Leaving, "00 00 00 13 00 00 56 14 9E 02 9E 02", true},
        {true, "abc", Leaving, "00 00 00 13 00 00 56 14 9E 02 9E 02", true},
        {true, " ", Leaving, "FF FF FF FF FF FF FF FF FF FF FF FF", false},
        // A wide blank or a no-break space is no blank: the channel stays, at the lower limit.
        {true, "\u3000", Leaving, "00 00 00 13 00 00 56 14 9E 02 9E 02", true},
        {true, " \u00A0 ", Enter, "00 00 00 13 00 00 00 13 9E 02 9E 02", true},
        {false, "430.0074", Leaving, "00 00 50 14 25 06 00 43 9E 02 9E 02", false},
        {false, "100", Leaving, "00 00 50 14 00 00 00 13 9E 02 FF FF", true},
        {false, "100", Enter, "00 00 50 14 00 00 00 13 9E 02 9E 02", true},
        {false, "", Enter, "00 00 50 14 FF FF FF FF 9E 02 FF FF", false},
        // A radio of one band.
        {true, "420", Leaving, "00 00 00 42 00 00 00 42 9E 02 9E 02", false, Band_Lim[3]},
        {true, "145", Leaving, "00 00 00 40 00 00 56 14 9E 02 9E 02", true, Band_Lim[3]},
        {false, "471.5", Leaving, "00 00 50 14 00 00 15 47 9E 02 9E 02", false, Band_Lim[3]},
        // A radio that reports no band A.
        {true, "300", Leaving, "00 00 00 40 00 00 56 14 9E 02 9E 02", true, {0, 0, 400, 480}},
        {false, "300", Enter, "00 00 50 14 00 00 00 40 9E 02 9E 02", true, {0, 0, 400, 480}},
        {true, "420", Leaving, "00 00 00 42 00 00 00 42 9E 02 9E 02", false, {0, 0, 400, 480}},
    };
    for (const auto& test : cases) {
        // A fresh image for each case keeps one entry's result from becoming the next one's
        // starting point.
        Image image{Repeater};
        const Freq_Entry entry{test.text, test.by};
        const auto message = test.rx ? Enter_Rx_Freq(image, 0, entry, test.limits)
                                     : Enter_Tx_Freq(image[0], entry, test.limits);
        // The comparison stops at byte 12, so it covers both frequencies and both tones but not
        // the settings behind them.
        EXPECT_EQ(Slice(image[0], 0, 12), Hex(test.bytes)) << test.text;
        EXPECT_EQ(message.has_value(), test.message) << test.text;
    }
}

TEST(Channel_Entry, Tones_And_Received_Names) {
    // Tones are stored in tenths: 76.77 gives 767.7 and rounds up to 768, while 100.25 gives
    // 1002.5 and ends at 1002. A D code becomes its place in the list, with D754I at 210. Text
    // that is no tone, or lies out of range as 59.9 and 260 do, gives no value, which the test
    // shows as -1.
    const std::pair<const char*, int> tones[] = {{"77.5", 775},  {"100.25", 1002}, {"76.77", 768},
                                                 {"D754I", 210}, {"59.9", -1},     {"260", -1},
                                                 {"D000N", -1}};
    for (const auto& [text, word] : tones)
        EXPECT_EQ(Typed_Tone(text).value_or(-1), word) << text;

    // A received name may hold the radio's own letter numbers beside plain characters: 17 is A, 37
    // is U, 9 is the digit 9, 251 is + and 253 is -. Number 38 has no character and is dropped.
    EXPECT_EQ(Received_Name_Text(Row_With({17, 37, 38, 9, 251, 253})), "AU9+-");
    // A 255 inside a name is skipped, but a 255 in the first byte makes the whole name empty,
    // whatever follows it.
    EXPECT_EQ(Received_Name_Text(Row_With({'a', 255, 'C'})), "aC");
    EXPECT_EQ(Received_Name_Text(Row_With({255, 'C'})), "");
}

// Trimmed, cut to six, in capitals, trimmed again; a capital never makes a name longer.
TEST(Channel_Entry, Names) {
    // The second trim is needed because the cut can expose a blank: "abcde f" is cut to "abcde "
    // and ends as "ABCDE". The ß stays as it is, since its capital form SS would take two places.
    // Wide and no-break spaces count as letters here and survive both trims.
    const std::pair<const char*, const char*> names[] = {
        {"  abc  ", "ABC"},         {"abcdefgh", "ABCDEF"}, {"abcde f", "ABCDE"},
        {"\u3000ABC", "\u3000ABC"}, {"ßabcde", "ßABCDE"},   {"ab\u00A0", "AB\u00A0"},
    };
    for (const auto& [typed, name] : names)
        EXPECT_EQ(Typed_Name(QString::fromUtf8(typed)), QString::fromUtf8(name)) << typed;
}

TEST(Channel_Columns, A_Tone_Word_Shows_In_One_Of_Three_Forms_Or_Not_At_All) {
    // Read as a number, 0 and 0xFFFF show OFF, 1 to 210 show a D code, and 256 to 0x7FFF show
    // tenths of a hertz. The words just outside those ranges show nothing: 211 (D3 00), 255 (FF
    // 00) and 0x8000 (00 80). The receive column pads its D codes with blanks and the transmit
    // column does not, so the two expected texts differ for the same word.
    const struct {
        const char* word;  // low byte first
        const char* rx;
        const char* tx;
    } cases[] = {
        {"00 00", "OFF", "OFF"},
        {"FF FF", "OFF", "OFF"},
        {"00 01", "25.6", "25.6"},
        {"E8 03", "100.0", "100.0"},
        {"75 03", "88.5", "88.5"},
        {"FF 7F", "3276.7", "3276.7"},
        {"01 00", "  D023N   ", "D023N"},
        {"D2 00", " D754I   ", "D754I"},
        {"D3 00", "", ""},
        {"FF 00", "", ""},
        {"00 80", "", ""},
        {"00 FE", "", ""},
        {"FE FF", "", ""},
    };
    for (const auto& test : cases) {
        Row record = Repeater;
        std::ranges::copy(Hex(test.word), record.begin() + 8);
        std::ranges::copy(Hex(test.word), record.begin() + 10);
        EXPECT_EQ(Chann_Dat2Cell(record, Column::Rx_Tone), test.rx) << test.word;
        EXPECT_EQ(Chann_Dat2Cell(record, Column::Tx_Tone), test.tx) << test.word;
    }
}

class Channels : public App_Test {
protected:
    // Channel 0 is filled before the window opens so that the grid is drawn with it. Mark comes
    // last, so the setup does not count as a change.
    Channels() {
        Start();
        Edata[0] = Repeater;
        Open(Window::Channels);
        Mark();
    }
};

TEST_F(Channels, Rows_Show_Their_Bytes_And_An_Empty_Channel_Is_Erased) {
    // The last four bytes hold the settings. FE has 14 in its low half, which is signal code 15.
    // 23 is 5TONE with mute mode OR, and 11 is LOW power with the scrambler on. 4F has the bits
    // set for N, busy lock, scan add and BOTH.
    Edata[7] = Row_With(Hex("00 25 51 14 00 25 51 14 01 00 01 00 FE 23 11 4F"));
    // An FF in the first byte of the transmit frequency blanks both that frequency and its tone,
    // although the tone word E8 03 would read 100.0. The values of the code, signal, mute and
    // scrambler fields lie beyond their lists and also show as blanks.
    Edata[8] = Row_With(Hex("00 25 51 14 FF 25 51 14 00 80 E8 03 0F 34 25 B0"));
    // A first byte of 255 marks an empty channel, so redrawing erases the leftovers 1 and 2 and
    // also the name in row 256 + 9.
    Edata[9] = Row_With({255, 1, 2});
    // Only capitals and digits among the first six bytes are shown: b, 255 and the blank drop out,
    // X is the seventh byte, and A7Z remains.
    Edata[256 + 7] = Edata[256 + 9] = Row_With({'A', 'b', 255, ' ', '7', 'Z', 'X'});
    Reactivate();
    EXPECT_EQ(Row_Text(Chann, 7),
              "7|VHF/UHF |145.12500|145.12500|  D023N   |D023N|LOW|N|BOTH|ON|ON|15|5TONE|OR|ON|A7Z");
    EXPECT_EQ(Row_Text(Chann, 8), "8|VHF/UHF |145.12500||||HIGH|W|OFF|OFF|OFF|||||");
    EXPECT_EQ(Row_Text(Chann, 9), "9|||||||||||||||");
    EXPECT_TRUE(Is_Erased(Edata[9]) && Is_Erased(Edata[256 + 9]));
    EXPECT_EQ(Find<Grid>(Chann).currentRow(), 199);
    EXPECT_EQ(Find<Grid>(Chann).rowAt(0), 0);
}

TEST_F(Channels, A_Whole_Channel_Is_Entered_With_Enter) {
    // Channel 10 is still empty, so its settings offer no list until a band has been picked and a
    // frequency entered.
    Click(Chann, 10, Column::Tx_Power);
    EXPECT_FALSE(Find("Combo_edit").isVisible());
    Click(Chann, 10, Column::Band);
    Pick("Combo_edit", "VHF/UHF");
    // Each Enter stores the cell and opens the next column, so one string fills four cells. The x
    // does get into the tone text and the backspace takes it out again, leaving d023n.
    Type(Chann, 10, Column::Rx_Freq, "145\r145.6\r88.5\rd02x\b3n\r");
    // The cursor is now in the power list, where Down moves from HIGH to LOW. The h that follows
    // does not move it back, and nine Enters then lead across the remaining lists to the name.
    Press(Qt::Key_Down);
    Keys("h\r\r\r\r\r\r\r\r\rab-c1\r");
    EXPECT_FALSE(Find("Text_Edit").isVisible());
    Click(Chann, 11, Column::Number);

    EXPECT_EQ(Edata[10], Row_With(Hex("00 00 50 14 00 00 56 14 75 03 01 00 00 00 01 04")));
    // The dash is stored as 255, while the cell goes on showing AB-C1 as it was typed.
    EXPECT_EQ(Edata[266], Row_With({'A', 'B', 255, 'C', '1'}));
    EXPECT_EQ(Row_Text(Chann, 10),
              "10|VHF/UHF |145.00000|145.60000|88.5|D023N|LOW|W|OFF|OFF|ON|1|OFF|QT|OFF|AB-C1");
}

TEST_F(Channels, An_Empty_Channel_Takes_No_Tx_Frequency_And_No_Name) {
    // Picking a band alone stores nothing, so without a receive frequency the tone cell still
    // opens no editor.
    Click(Chann, 30, Column::Band);
    Pick("Combo_edit", "VHF/UHF");
    Click(Chann, 30, Column::Tx_Tone);
    EXPECT_FALSE(Find("Combo_edit").isVisible() || Find("Text_Edit").isVisible());

    Type(Chann, 20, Column::Tx_Freq, "145\r");
    EXPECT_EQ(Messages(), Said{"Operate prompt|Please input the receive frequency in advance."});
    // After the refusal the cursor stands on the band of the next channel, with its list open and
    // focused.
    EXPECT_EQ(Find<Grid>(Chann).currentIndex(), Find<Grid>(Chann).model()->index(21, Column::Band));
    EXPECT_EQ(Focus_Name(), "Combo_edit");

    Type(Chann, 20, Column::Name, "TOOLONG");
    Click(Chann, 20, Column::Number);
    EXPECT_EQ(Messages(), Said{"Operate Prompt|The letter of channel name max 6 bit . "});
    EXPECT_EQ(Since_Mark(), Changes{});
}

TEST_F(Channels, A_Pick_Changes_Its_Own_Bits_Even_When_It_Is_The_Item_Shown) {
    // The changes are given as row, byte and new value. A receive tone is also copied to the
    // transmit tone, and a pick of the band already shown writes nothing.
    const struct {
        int column;
        const char* item;
        Changes changes;
    } cases[] = {
        {Column::Band, "VHF/UHF", {}},
        {Column::Rx_Tone, "D023N", {{{0, 8}, 1}, {{0, 9}, 0}, {{0, 10}, 1}, {{0, 11}, 0}}},
        {Column::Tx_Tone, "OFF", {{{0, 10}, 0}, {{0, 11}, 0}}},
        {Column::Tx_Power, "HIGH", {{{0, 14}, 0xFC}}},
        {Column::Bandwidth, "W", {{{0, 15}, 0xBF}}},
        {Column::Ptt_Id, "BOT", {{{0, 15}, 0xFD}}},
        {Column::Busy_Lock, "OFF", {{{0, 15}, 0xF7}}},
        {Column::Scan_Add, "OFF", {{{0, 15}, 0xFB}}},
        {Column::Signal_Code, "15", {{{0, 12}, 0xFE}}},
        {Column::Opt_Signal, "DTMF", {{{0, 13}, 0xF1}}},
        {Column::Mute_Mode, "OR", {{{0, 13}, 0x2F}}},
        {Column::Scrambler, "ON", {{{0, 14}, 0x1F}}},
    };
    for (const auto& test : cases) {
        // The eight bytes behind the frequencies are 255 here, so a pick that touched a
        // neighbouring field would show: HIGH clears just the low two bits of byte 14 and gives
        // FC. Mark has to follow this reset, or the reset itself would be reported.
        Edata[0] = Row_With(Slice(Repeater, 0, 8));
        Mark();
        Click(Chann, 0, test.column);
        Pick("Combo_edit", test.item);
        EXPECT_EQ(Since_Mark(), test.changes) << test.column;
    }
}

TEST_F(Channels, Looking_Changes_Nothing_Not_Even_From_A_Stale_Cell) {
    Click(Chann, 0, Column::Rx_Freq);
    // Fourteen Enters confirm each cell from the receive frequency to the name. An unchanged 145.0
    // must not be taken as a new entry, since that would copy it over the transmit frequency of
    // 145.6.
    Keys(QString(14, '\r'));
    EXPECT_EQ(Since_Mark(), Changes{});

    // The header row belongs to no channel.
    auto& grid = Find<Grid>(Chann);
    Click(Chann, 0, Column::Number);
    QHeaderView& header = *grid.horizontalHeader();
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                      {header.sectionViewportPosition(Column::Tx_Power) + 4, header.height() / 2});
    EXPECT_FALSE(Find("Combo_edit").isVisible() || Find("Text_Edit").isVisible());

    Click(Chann, 1, Column::Rx_Freq);
    // The grid still shows these channels as empty. Leaving the blank editor on channel 1 must not
    // erase the new data, and picking a band on channel 12 must not start it afresh.
    Edata[1] = Edata[12] = Repeater;  // as a whole-radio read would
    Mark();
    Click(Chann, 12, Column::Band);
    Pick("Combo_edit", "VHF/UHF");
    Click("Command_close");
    EXPECT_EQ(Since_Mark(), Changes{});
}

TEST_F(Channels, What_Is_Typed_Is_Stored_However_The_Cell_Is_Left) {
    const Action ways[] = {
        [this] { Press(Qt::Key_Down); },
        [this] { Press(Qt::Key_Tab); },
        [this] { Click("Command_save"); },
        [this] { Choose("read"); },
        [this] { Click("Command_close"); },
        [this] { Windows().Find(Window::Channels)->parentWidget()->close(); },
    };
    // A tone typed into its list, too.
    Click(Chann, 0, Column::Rx_Tone);
    Keys("77.5");
    Click("Command_save");
    // 77.5 Hz is 775, or 0x0307, stored as 07 03 for both receive and transmit.
    EXPECT_EQ(Since_Mark(), (Changes{{{0, 8}, 0x07}, {{0, 9}, 0x03}, {{0, 10}, 0x07}, {{0, 11}, 0x03}}));

    for (const Action& leave : ways) {
        // Each round starts with a newly opened window and channel 0 restored, because the way
        // before it has stored 146 and may have closed the window. Going from 145.6 to 146 changes
        // byte 6 alone, from 56 to 60.
        Windows().Unload(Windows().Names());
        Edata[0] = Repeater;
        Open(Window::Channels);
        Type(Chann, 0, Column::Tx_Freq, "146");
        leave();
        EXPECT_EQ(Since_Mark(), (Changes{{{0, 6}, 0x60}})) << &leave - ways;
    }
}

TEST_F(Channels, A_Message_Stops_The_Button_But_Not_The_Closing) {
    Type(Chann, 0, Column::Rx_Freq, "600");
    Click("Command_write");
    // The lower limit is already in the image while the box is up, but the cell keeps the refused
    // text until the box is answered.
    EXPECT_EQ(Cell_Text(Chann, 0, Column::Rx_Freq), "600");
    EXPECT_EQ(Slice(Edata[0], 0, 4), Hex("00 00 00 13"));
    EXPECT_EQ(Messages(), Rx_Range);
    EXPECT_EQ(Cell_Text(Chann, 0, Column::Rx_Freq), "130.00000");
    // No port was opened, so the refused entry stopped the write before it reached the cable.
    EXPECT_TRUE(Cable.Opened.empty());

    Type(Chann, 1, Column::Rx_Freq, "600");
    Click("Command_close");
    EXPECT_EQ(Messages(), Rx_Range);
    EXPECT_FALSE(Is_Open(Window::Channels));
}

TEST_F(Channels, Typed_Text_Is_Not_Committed_Over_A_File_Opened_Afterwards) {
    // The file is written before anything is typed, so it holds 145 and equals the marked image.
    // The 150 belongs to the replaced data, and leaving the cell later must not store it.
    ASSERT_FALSE(File_Write("a.dat", File_Form::Dat_File, Edata));
    Type(Chann, 0, Column::Rx_Freq, "150");
    Click("Command_open");
    Confirm_File(Window::Open_Data, "a.dat");
    Messages();
    EXPECT_EQ(Cell_Text(Chann, 0, Column::Rx_Freq), "145.00000");
    Click(Chann, 1, Column::Rx_Freq);
    EXPECT_EQ(Since_Mark(), Changes{});
}

TEST_F(Channels, An_Editor_Keeps_To_Its_Cell_Through_A_Scroll_And_A_Resize) {
    auto& grid = Find<Grid>(Chann);
    Click(Chann, 5, Column::Mute_Mode);
    grid.verticalScrollBar()->setValue(3);
    Windows().activeSubWindow()->resize(1000, 400);
    Settle();
    // The list has to follow its cell to the new position, both after the scroll and after the
    // resize.
    EXPECT_EQ(Find("Combo_edit").geometry(), grid.visualRect(grid.model()->index(5, Column::Mute_Mode)));

    Type(Chann, 0, Column::Tx_Freq, "146");
    grid.verticalScrollBar()->setValue(100);
    // Scrolling the cell out of view hides the editor but does not drop its text. The 146 is
    // stored when another cell is clicked.
    EXPECT_FALSE(Find("Text_Edit").isVisible());
    Click(Chann, 105, Column::Number);
    EXPECT_EQ(Since_Mark(), (Changes{{{0, 6}, 0x60}}));
}

TEST_F(Channels, Clear_Erases_Names_Too_And_Default_Does_Not_Bring_Them_Back) {
    // Row 256 is channel 0's name and must be cleared. Row 200 lies just behind the last channel,
    // 199, and must keep its A.
    Edata[256][0] = Edata[200][0] = 'A';
    Click("Command_read");
    Click("Command_Clear");
    EXPECT_EQ(Messages(), Said{"Operate prompt|Read-write operating，don't clear operate .,"});
    // Clear is refused while a read runs, so the ports are taken away and time is allowed for the
    // read to end.
    Cable.Ports = {};
    Wait(1100ms);

    Click("Command_Clear");
    EXPECT_TRUE(Is_Erased(Edata[0]) && Is_Erased(Edata[199]) && Is_Erased(Edata[256]));
    EXPECT_EQ(Edata[200][0], 'A');
    Click("Command_def");
    EXPECT_EQ(Row_Text(Chann, 0), "0|VHF/UHF |155.02500|155.02500|67.0|67.0|HIGH|W|OFF|OFF|ON|1|OFF|QT|OFF|");
}

TEST_F(Channels, A_Read_Alternates_Data_And_Names_And_Shows_The_Names_As_Received) {
    // The names use the radio's own numbers, so 17, b, 251 shows as Ab+. Rows 200 and 456 are set
    // to zero so that storing them would be visible: the blocks reach past channel 199, but these
    // rows must stay erased.
    Cable.Radio.Memory[256] = Cable.Radio.Memory[256 + 50] = Row_With({17, 'b', 251});
    Cable.Radio.Memory[200] = Cable.Radio.Memory[456] = {};
    Click("Command_read");
    Wait();

    // One opening packet is followed by two for each of 102 blocks, with the requests at odd
    // places. An address is the row times sixteen and 40 asks for 64 bytes, or four rows, so 1000
    // is the first name block and 1C80 starts at row 456.
    ASSERT_EQ(Cable.Sent.size(), 1 + 2 * 102);
    EXPECT_EQ(Cable.Sent[3].bytes, Hex("53 10 00 40"));
    EXPECT_EQ(Cable.Sent[5].bytes, Hex("53 00 40 40"));
    EXPECT_EQ(Cable.Sent[203].bytes, Hex("53 1C 80 40"));
    EXPECT_EQ(Text_Of("Label_tr_count"), "Reading 52 Data Block");
    EXPECT_EQ(Messages(), Said{"Operate prompt|Complete reading data from the transceiver."});
    EXPECT_EQ(Text_Of("Label_tr_count"), "Read Channel Data is Ok ！");

    EXPECT_EQ(Edata[256], Cable.Radio.Memory[256]);
    EXPECT_TRUE(Is_Erased(Edata[256 + 50]) && Is_Erased(Edata[200]) && Is_Erased(Edata[456]));
    EXPECT_EQ(Cell_Text(Chann, 0, Column::Name) + Cell_Text(Chann, 50, Column::Name), "Ab+Ab+");
    // A redraw uses the stricter rule for stored names, under which 17, b and 251 all show
    // nothing.
    Reactivate();
    EXPECT_EQ(Cell_Text(Chann, 0, Column::Name) + Cell_Text(Chann, 50, Column::Name), "");
}

TEST_F(Channels, What_Is_Typed_During_A_Read_Waits_For_Its_Cell_To_Be_Left) {
    Click("Command_read");
    Type(Chann, 0, Column::Name, "zz");
    Wait();
    Messages();
    // The end of the read neither closes the editor nor moves the cursor, and the name is stored
    // only when the cell is left.
    EXPECT_TRUE(Find("Text_Edit").isVisible());
    EXPECT_EQ(Find<Grid>(Chann).currentIndex(), Find<Grid>(Chann).model()->index(0, Column::Name));
    Click(Chann, 1, Column::Number);
    EXPECT_EQ(Slice(Edata[256], 0, 6), Hex("5A 5A FF FF FF FF"));
}

TEST_F(Channels, A_Write_Sends_Each_Channel_With_Its_Name_After_The_Band_Check) {
    // Channel 0 receives on 145, so raising the lower limit to 146 makes the check refuse the
    // write and name that channel.
    State.Limits.Vhf_Min = 146;
    Click("Command_write");
    EXPECT_TRUE(Messages().join("").contains("Channel 0that"));

    State.Limits = Band_Lim[0];
    Click("Command_write");
    Wait();
    // One opening packet, then a data and a name packet for each of 200 channels. The last carries
    // row 455, whose address is 455 * 16 = 0x1C70.
    ASSERT_EQ(Cable.Sent.size(), 1 + 400);
    EXPECT_EQ(Cable.Sent[1].bytes, Write_Packet(0x0000, Repeater));
    EXPECT_EQ(Cable.Sent[2].bytes, Write_Packet(0x1000, Edata[256]));
    EXPECT_EQ(Cable.Sent[400].bytes, Write_Packet(0x1C70, Edata[455]));
    EXPECT_EQ(Text_Of("Label_tr_count"), "Writeing  198  Channel");
    EXPECT_EQ(Find<QProgressBar>("ProgressBar1").value(), 99);
    EXPECT_EQ(Messages(), Said{"Operate prompt|Complete writing the data to transceiver."});
}

}  // namespace
}  // namespace zarvo
