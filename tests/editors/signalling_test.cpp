
/*
 * Drives the DTMF, two-tone and five-tone editors through simulated keys and clicks and compares
 * the memory image Edata, the simulated radio's memory and the texts on screen with expected
 * values. A typical test sets rows of Edata, has the open editor draw them with Reactivate(), acts
 * on named controls, and then checks changed bytes with Since_Mark() or Changed(). Edits reach the
 * image when a box or cell is left, so many tests click another control before they look at the
 * bytes. Messages() both collects the message boxes and closes them, and some checks depend on
 * being made before or after that call. The region tests also send the image through
 * Cable.Radio.Memory or a file, to show that hidden or odd values survive.
 */
#include <QLabel>
#include <QRegularExpression>
#include <QStyle>

#include "app/files/number_file.h"
#include "editors/signalling/tone2_entry.h"
#include "model/dtmf.h"
#include "platform/layout.h"
#include "tests/support/app_test.h"

namespace zarvo {
namespace {

// The parameter is the address of a window's name, since a string literal itself cannot be a
// template argument. The constructor dereferences it at run time, so each fixture opens with its
// own editor on screen.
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
using Signalling_Region = App_Test;

// Each box is compared with a whole copied image, so a box that writes into a neighbour's row
// fails as well. The keys 0 * # a D give codes 10, 11, 12, 13 and 0; x, the blank and the
// backspace leave no trace, and the rest of the row is erased.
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
    // A paste is stored raw at first: of 23 characters the row takes 16, and the refused x becomes
    // 255 in its own place. Leaving the box packs the row, so 1 255 2 3 turns into 1 2 3 and the
    // text keeps 15 digits.
    Paste("1x2" + QString(20, '3'));
    EXPECT_EQ(Edata[672], Row_With({1, 255, 2}, 3));
    Click("Text_JT");
    EXPECT_EQ(Text_Of("Text_XC"), "12" + QString(13, '3'));
    EXPECT_EQ(Slice(Edata[672], 0, 3), Hex("1 2 3"));
}

TEST_F(Dtmf_Editor, Settings_Change_Their_Own_Bits) {
    Erase(std::span(Edata).subspan(656, 32));
    // Byte 4 gets a valid code while the rest of rows 656 to 687 is erased, so one combo box has
    // an item to show and the other stays empty.
    Edata[687][4] = 5;
    Reactivate();
    // Drawing alone has already written here: both erased timings lie beyond their lists and
    // become 195, the last item.
    EXPECT_EQ(Edata[671], Row_With({195, 195}));
    EXPECT_EQ(Text_Of("Combo_Dec_qh") + '|' + Text_Of("Combo_Dec_Space_Code"), "5|");

    for (const char* box : {"Check_M_0", "Check_S_4", "Check_Tx", "Check_Ctrl_En"})
        Click(box);
    Pick("Combo_Dec_qh", "D");
    Pick("Combo_Dec_Space_Code", "#");
    Pick("Combo_Dec_Proc_Ys", "500");
    Pick("Combo_Dec_Res_Time", "100");
    Pick("Combo_Enc_ys2", "60");
    // On erased bytes a click clears one bit: Check_M_0 takes bit 0 of byte 1 (0xFE), Check_S_4
    // bit 4 of byte 2 (0xEF) and Check_Tx bit 1 of byte 3 (0xFD). The picks follow in bytes 4 to
    // 7: D is code 0, # is 12, and the times count in steps of 100 from 100, so 500 is 4 and 100
    // is 0.
    EXPECT_EQ(Edata[687], Row_With({0, 0xFE, 0xEF, 0xFD, 0, 12, 4, 0}));
    EXPECT_EQ(Edata[671], Row_With({195, 1}));
    EXPECT_FALSE(Find("Text_SID").isEnabled() || Find("Check_M_4").isEnabled());

    Click("Command_def");
    EXPECT_TRUE(Find("Text_SID").isEnabled());
    // Mark() is not called in this test, so the erasing at its start counts as a change too.
    // Command_def must therefore bring back the bytes as they were before it.
    EXPECT_EQ(Since_Mark(), Changes{});
}

// The encode table checks the range before it rounds, and rounds a half up: 299.6 is refused
// although it would round to 300. The decode table rounds first, a half to the even number, and
// then checks: 299.6 passes as 300 and 3000.5 as 3000, but 3001.5 becomes 3002 and is refused.
TEST(Two_Tone_Entry, The_Two_Tables_Round_Differently) {
    const struct {
        const char* text;
        int encoded, decoded;
    } cases[] = {{"1124.5", 1125, 1124}, {"299.6", 0, 300},      {"3000.5", 0, 3000},  {"3001.5", 0, 0xFFFF},
                 {".", 0, 0xFFFF},       {"12.34.5", 0, 0xFFFF}, {"\u3000", 0, 0xFFFF}};
    for (const auto& test : cases) {
        // The image starts as zeros, so a refused decode tone must really write 0xFFFF to pass,
        // whereas a refused encode tone leaves 0. Tone 1 lies at byte 8 of an encode row and at
        // byte 2 of a decode row.
        Image image{};
        EXPECT_EQ(Enter_Encode_Tone(image[720], 1, test.text), test.encoded != 0) << test.text;
        EXPECT_EQ(Enter_Decode_Tone(image, 0, 1, test.text), test.decoded != 0xFFFF) << test.text;
        EXPECT_EQ(Word_Field{8}.Get(image[720]), test.encoded) << test.text;
        EXPECT_EQ(Word_Field{2}.Get(image[752]), test.decoded) << test.text;
    }
}

TEST_F(Two_Tone, An_Encode_Tone_Is_Committed_Before_A_Tab_Change_And_A_Bad_One_Is_Cleared) {
    // The letter and the backspace are both ignored, so the cell receives 1000, not 100. That is
    // 0x03E8, stored low byte first in bytes 8 and 9 of row 723, the row of code 4.
    Type("MSF_Encode", 3, 2, "1a0\b00");
    Click_Tab(1);
    EXPECT_EQ(Since_Mark(), (Changes{{{723, 8}, 0xE8}, {{723, 9}, 0x03}}));

    Click_Tab(0);
    Type("MSF_Encode", 3, 2, "5");
    Click("Command_write");
    EXPECT_EQ(Messages(), Said{"Operate Prompt\"|Frequency range 300Hz to 3000Hz"});
    // The click on the write button first makes the cell commit. Since the tone is refused, the
    // exchange must not start, and the cable stays unopened.
    EXPECT_TRUE(Cable.Opened.empty());
    Pick("Combo_enc_ys3", "600");
    // The refused tone is stored as 0, and the time 600 as 60, in steps of ten.
    EXPECT_EQ(Since_Mark(), (Changes{{{723, 8}, 0}, {{723, 9}, 0}, {{735, 2}, 60}}));
}

// The image holds the replacement at once, and the cell shows what was refused until the message is
// closed, unless a read that ended meanwhile has drawn what it brought.
TEST_F(Two_Tone, A_Refused_Tone_Stays_In_Its_Cell_Until_Its_Message_Is_Closed) {
    const Said no_tone{"Operate Prompt\"|Frequency range 300Hz to 3000Hz"};
    Type("MSF_Encode", 3, 2, "5");
    Click("MSF_Encode", 0, 1);
    // These two checks must come before Messages(), which closes the box and with it ends the time
    // in which the refused text is shown.
    EXPECT_EQ(Cell_Text("MSF_Encode", 3, 2), "5");
    EXPECT_EQ(Slice(Edata[723], 8, 2), Hex("0 0"));
    EXPECT_EQ(Messages(), no_tone);
    EXPECT_EQ(Cell_Text("MSF_Encode", 3, 2), "");

    Cable.Radio.Memory = Edata;
    // The radio holds 1000 Hz for the very tone being typed, so the text drawn by the read differs
    // from both the refused 5 and a cleared cell.
    Word_Field{8}.Set(Cable.Radio.Memory[723], 1000);
    Click("Command_read");
    Type("MSF_Encode", 3, 2, "5");
    Click("MSF_Encode", 0, 1);
    Wait();
    EXPECT_EQ(Cell_Text("MSF_Encode", 3, 2), "1000.0");
    // The report of the read comes first in the list although the refusal was raised earlier.
    // Closing the refusal must then leave the newly drawn 1000.0 alone, where it would otherwise
    // clear the cell.
    EXPECT_EQ(Messages(), (Said{"Operate Prompt|Complete reading the data from transceiver.", no_tone[0]}));
    EXPECT_EQ(Cell_Text("MSF_Encode", 3, 2), "1000.0");
}

TEST_F(Two_Tone, A_Tone_Box_Stores_Into_The_Code_It_Was_Typed_For) {
    Click_Tab(1);
    Click("MSF_Decode", 5, 0);
    EXPECT_EQ(Text_Of("Frame_Dec_xx"), "6 Decode 2 Tone Frequency");
    Type("Text_C", "3000");
    Click("MSF_Decode", 1, 0);
    // The tone goes to row 757, code 6, although code 2 is current by the time the box has been
    // left. A decode tone is held twice: in hertz, 3000 or 0x0BB8 at byte 4, and eight bytes
    // further on in ticks, 2304000 / 3000 = 768 or 0x0300.
    EXPECT_EQ(Since_Mark(),
              (Changes{{{757, 4}, 0xB8}, {{757, 5}, 0x0B}, {{757, 12}, 0x00}, {{757, 13}, 0x03}}));
    EXPECT_EQ(Text_Of("Text_C"), "1540.0");

    // Leaving the tab and coming back selects code 1 again, so the boxes no longer belong to code
    // 2.
    Click_Tab(0);
    Click_Tab(1);
    EXPECT_EQ(Text_Of("Frame_Dec_xx") + Text_Of("Text_A"), " 1 Decode 2 Tone Frequency1981.0");
}

// A tone that the radio cannot decode is cleared in hertz and in ticks, and the user is sent back.
TEST_F(Two_Tone, A_Tone_Box_Takes_Seven_Keys_And_Clears_A_Tone_Out_Of_Range) {
    Click_Tab(1);
    Type("Text_A", "12a34567890\b");
    EXPECT_EQ(Text_Of("Text_A"), "1234567");

    // The listed bytes are the hertz and tick words of the first and third tones of code 1. The
    // second and fourth tones must stay as they were, although their boxes are clicked.
    Image expected = Edata;
    for (const int byte : {0, 1, 8, 9, 4, 5, 12, 13})
        expected[752][byte] = Erased;
    Type("Text_A", "3001.5");
    Click("Text_B");
    EXPECT_EQ(Text_Of("Text_A"), "3001.5");
    EXPECT_EQ(Messages(), Said{"Operate Prompt\"|Frequency range 300Hz to 3000Hz"});
    EXPECT_EQ(Focus_Name(), "Text_A");
    EXPECT_EQ(Text_Of("Text_A"), "");

    // An emptied box clears its tone just as a refused one does, but without a message.
    Type("Text_C", "");
    Click("Text_D");
    EXPECT_EQ(Messages(), Said{});
    EXPECT_EQ(Changed(expected, Edata), Changes{});
}

// The keys start from code 1's first tone, which is only looked at, not edited.
TEST_F(Two_Tone, Opens_With_The_First_Tone_Of_Code_1_As_The_Current_Cell) {
    const Grid& grid = Find<Grid>("MSF_Encode");
    EXPECT_EQ((Cell{grid.currentRow(), grid.currentColumn()}), (Cell{0, 1}));
    EXPECT_FALSE(Find("Text_Encode").isVisible());
    EXPECT_EQ(Since_Mark(), Changes{});
}

// Timings beyond their lists are shown as the last item, and the radio is given what is shown.
TEST_F(Two_Tone, An_Erased_Region_Shows_Empty_Tones_And_The_Longest_Times) {
    Erase(Tone2_Block.Of(Edata));
    // The mark is set after the erasing, so the changes found below are only those that drawing
    // makes.
    Mark();
    Reactivate();
    EXPECT_EQ(Row_Text("MSF_Encode", 0), "1||");
    EXPECT_EQ(QStringList({Text_Of("Combo_Enc_ys1"), Text_Of("Combo_Enc_ys2"), Text_Of("Combo_enc_ys3"),
                           Text_Of("Combo_Dec_Res_Time"), Text_Of("Text_A")}),
              QStringList({"1000", "1000", "1000", "8000", ""}));
    // The erased 255 becomes the index of the last item: 100 for 1000 in steps of ten, and 79 for
    // 8000 in steps of 100 that begin at 100.
    EXPECT_EQ(Since_Mark(), (Changes{{{735, 0}, 100}, {{735, 1}, 100}, {{735, 2}, 100}, {{767, 0}, 79}}));
}

TEST_F(Two_Tone, Decode_Entries_Are_Picked_And_A_Double_Click_Only_Hides_Them) {
    // The row holds four groups of three bytes: a tone pair, an action and a number. All three
    // values here lie just or well beyond their lists, which end at 11, 3 and 16: the pair and the
    // number show blank, the action shows as 0.None.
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
    // Column n is stored in byte n - 1, so the picks fill bytes 3, 4, 5 and 1. The odd 12 and 17
    // in columns that were not picked are kept.
    EXPECT_EQ(Edata[738], Row_With({12, 1, 17, 11, 2, 16}, 0));
    // The picked cell reads blank for now although its byte holds 1; the text is back after
    // Reactivate() below.
    EXPECT_EQ(Cell_Text("MSF_Decode", 2, 2), "");

    Mark();
    Double_Click("MSF_Decode", 2, 0);
    EXPECT_EQ(Since_Mark(), Changes{});
    EXPECT_EQ(Row_Text("MSF_Decode", 2), "3||||||||||||");
    EXPECT_EQ(Text_Of("Frame_Dec_xx"), "3 Decode 2 Tone Frequency");
    Reactivate();
    EXPECT_EQ(Since_Mark(), Changes{});
    EXPECT_EQ(Row_Text("MSF_Decode", 2), "3||1.Alert||D-C|2.Transpond|16|A-B|0.None|0|A-B|0.None|0");
}

// What a double-click hid goes to the radio or into a file only once it shows again.
TEST_F(Signalling_Region, A_Code_Hidden_By_A_Double_Click_Shows_Again_Before_It_Is_Sent_Or_Saved) {
    const Action write = [this] {
        Click("Command_write");
        Wait();
    };
    const Action save = [this] { Click("Command_save"); };
    const Action save_signalling = [this] {
        // This save is not started by a button but by a request left in the shared state, so the
        // test has to give the program time to notice and carry it out.
        State.Save_Sig_Req = File_Request{"codes.sig"};
        Wait(500ms);
    };
    const struct {
        const char* editor;
        const char* grid;
        QString shown;
        Action command;
    } cases[] = {
        {Window::Two_Tone, "MSF_Decode", "3||0.None||A-B|0.None|0|A-B|0.None|0|A-B|0.None|0", write},
        {Window::Two_Tone, "MSF_Decode", "3||0.None||A-B|0.None|0|A-B|0.None|0|A-B|0.None|0", save},
        {Window::Five_Tone, "MSF_Encode", "3|12345|6789A|BCDEF|ZVEI1", write},
        {Window::Five_Tone, "MSF_Encode", "3|12345|6789A|BCDEF|ZVEI1", save},
        {Window::Five_Tone, "MSF_Encode", "3|12345|6789A|BCDEF|ZVEI1", save_signalling},
    };
    Start();
    Edata[738] = Row_With({12, 7, 17}, 0);
    // The first fifteen bytes are shown as hexadecimal digits, so 10 is A here, unlike in a DTMF
    // row, where 10 is the digit 0. The last byte selects the standard, 3 for ZVEI1.
    Edata[594] = Row_With({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 3});
    for (int index = 0; index < std::ssize(cases); ++index) {
        const auto& test = cases[index];
        SCOPED_TRACE(index);
        Open(test.editor);
        Click_Tab(1);
        // The row is checked before and after the double click, so a case cannot pass merely
        // because nothing was hidden.
        ASSERT_EQ(Row_Text(test.grid, 2), test.shown);
        Double_Click(test.grid, 2, 0);
        ASSERT_EQ(Row_Text(test.grid, 2).remove('|'), "3");
        test.command();
        Use(test.editor);
        EXPECT_EQ(Row_Text(test.grid, 2), test.shown);
        Messages();
        // Unloading the windows makes the next case open a new editor that has drawn the row
        // afresh, with nothing left over from the last double click.
        Windows().Unload(Windows().Names());
        Settle();
    }
}

// Whichever window sends or saves the memory, every open window first shows again what a double-click
// hid in it. A save shows it as its dialog opens and again as it writes, since the user may hide a code
// while naming the file.
TEST_F(Signalling_Region, Every_Command_That_Sends_Or_Saves_First_Shows_What_Any_Window_Hid) {
    const struct {
        const char* editor;
        const char* grid;
        QString shown;
    } hiding[] = {
        {Window::Two_Tone, "MSF_Decode", "3||0.None||A-B|0.None|0|A-B|0.None|0|A-B|0.None|0"},
        {Window::Five_Tone, "MSF_Encode", "3|12345|6789A|BCDEF|ZVEI1"},
    };
    const auto hide = [this, &hiding] {
        for (const auto& window : hiding) {
            Use(window.editor);
            Double_Click(window.grid, 2, 0);
            // A failed ASSERT returns only from this lambda, which must return void for it; the
            // test itself goes on.
            ASSERT_EQ(Row_Text(window.grid, 2).remove('|'), "3") << window.editor;
        }
    };
    const auto expect_shown = [this, &hiding] {
        for (const auto& window : hiding) {
            Use(window.editor);
            EXPECT_EQ(Row_Text(window.grid, 2), window.shown) << window.editor;
        }
    };
    // Runs while the file dialog is open: the first showing is checked, then the codes are hidden
    // once more, so that the check after the command proves the second showing, at the time of
    // writing.
    const auto named_then_hidden = [&] {
        expect_shown();
        hide();
        Confirm_File(Window::Save_Data, "all.dat");
    };
    const auto clicked_in = [this](const char* window, const char* button) {
        // The window and button pointers are captured by value, because the parameters are gone
        // when the returned action runs.
        return [this, window, button] {
            Use(window);
            Click(button);
            Wait();
        };
    };
    const struct {
        const char* what;
        const char* opened_first;  // the window of the command, opened before anything is hidden
        Action command;
    } commands[] = {
        {"whole-radio write", Window::Write_Radio, clicked_in(Window::Write_Radio, "Command_write")},
        {"File, Save As", nullptr,
         [&] {
             Choose("File_saveas");
             named_then_hidden();
         }},
        {"the toolbar's save", nullptr,
         [&] {
             Choose("save");
             named_then_hidden();
         }},
        {"another editor's write", Window::Dtmf, clicked_in(Window::Dtmf, "Command_write")},
        {"another editor's save", Window::Dtmf,
         [&] {
             clicked_in(Window::Dtmf, "Command_save")();
             named_then_hidden();
         }},
        {"the five-tone editor's write", nullptr, clicked_in(Window::Five_Tone, "Command_write")},
        {"the signalling-file save", nullptr,
         [this] {
             State.Save_Sig_Req = File_Request{"codes.sig"};
             Wait(500ms);
         }},
    };
    Start();
    Edata[738] = Row_With({12, 7, 17}, 0);
    Edata[594] = Row_With({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 3});
    for (const auto& test : commands) {
        SCOPED_TRACE(test.what);
        for (const auto& window : hiding) {
            Open(window.editor);
            Click_Tab(1);
        }
        // This compares pointers, not letters, which works because the table takes its entry from
        // the same Window::Write_Radio. That window is opened through its menu command, the others
        // by name.
        if (test.opened_first == Window::Write_Radio)
            Choose("write");
        else if (test.opened_first)
            Open(test.opened_first);
        hide();
        test.command();
        expect_shown();
        Messages();
        Windows().Unload(Windows().Names());
        Settle();
    }
}

// Where the middle of a caption's letters falls across the window; blanks around them only move them.
int Ink_Centre(const QLabel& label) {
    // Works out where the text is painted from the font's widths, because the label's own
    // rectangle says nothing about alignment or blanks inside the caption.
    const QFontMetrics metrics = label.fontMetrics();
    const QString text = label.text();
    const QRect line =
        QStyle::alignedRect(label.layoutDirection(), label.alignment(),
                            {metrics.horizontalAdvance(text), metrics.height()}, label.contentsRect());
    // Counts the blanks in front as the length lost by removing them: two for "  Stun", 6 - 4. The
    // removal edits its string in place, hence the copy.
    const qsizetype leading = text.size() - QString(text).remove(QRegularExpression("^ +")).size();
    const QString letters = text.trimmed();
    const int left = line.left() + metrics.horizontalAdvance(text.left(leading));
    // Window coordinates are needed because a heading and its check boxes may have different
    // parents, whose own coordinates could not be compared.
    return label.mapTo(label.window(), QPoint(left + metrics.horizontalAdvance(letters) / 2, 0)).x();
}

TEST_F(Dtmf_Editor, Each_Right_Has_Its_Heading_Above_Its_Column_In_Both_Languages) {
    const std::pair<const char*, QString> languages[] = {
        {"Language_chn", "巡查|监听|遥晕|遥毙|开机"},
        {"Language_eng", "Inspection|Monitor|Stun|Kill|Revive"},
    };
    for (const auto& [language, headings] : languages) {
        SCOPED_TRACE(language);
        // The editor is closed before the language changes and opened after it, so the headings
        // are checked as a newly opened window lays them out.
        Click("Command_close");
        Choose(language);
        Open(Window::Dtmf);
        QStringList shown;
        for (int right = 0; right < Dtmf::Right_Count; ++right) {
            const auto& heading = Find<QLabel>(Element("Label_xcjtyyybkj", right));
            shown << heading.text().trimmed();
            for (const char* column : {"Check_M", "Check_S"}) {
                const QWidget& box = Find(Element(column, right));
                // Two pixels are allowed for rounding in halved widths. The check after it needs
                // the heading's bottom edge to be higher up than the box's top, that is, a smaller
                // y.
                EXPECT_LE(std::abs(Ink_Centre(heading) - box.mapTo(box.window(), box.rect().center()).x()), 2)
                    << column << right;
                EXPECT_LT(heading.mapTo(heading.window(), heading.rect().bottomLeft()).y(),
                          box.mapTo(box.window(), QPoint()).y());
            }
        }
        EXPECT_EQ(shown.join('|'), headings);
    }
}

// However it is left, a box or a cell that was only looked at stores nothing; one that was typed
// into is stored before the window closes.
TEST_F(Two_Tone, What_Was_Only_Looked_At_Stores_Nothing_And_What_Was_Typed_Survives_Closing) {
    // These values would give away any needless store: 299 and 255 Hz are below the range and
    // would be refused, and action 7 is shown as 0.None, so storing what is shown would make it 0.
    Word_Field{0}.Set(Edata[724], 299);
    Word_Field{0}.Set(Edata[752], 0x00FF);
    Edata[737][1] = 7;
    Reactivate();
    Mark();
    Click("MSF_Encode", 4, 1);
    Click("MSF_Encode", 4, 2);
    Click_Tab(1);
    EXPECT_EQ(Text_Of("Text_A"), "255.0");
    Click("Text_A");
    Click("MSF_Decode", 1, 2);
    EXPECT_EQ(Text_Of("Combo_Decode"), "0.None");
    Click("MSF_Decode", 2, 3);
    Click("Text_B");
    Click_Tab(0);
    EXPECT_EQ(Since_Mark(), Changes{});

    // 700 is 0x02BC. Nothing else is clicked before Command_close, so closing itself has to commit
    // the cell.
    Type("MSF_Encode", 4, 2, "700");
    Click("Command_close");
    EXPECT_FALSE(Is_Open(Window::Two_Tone));
    EXPECT_EQ(Since_Mark(), (Changes{{{724, 8}, 0xBC}, {{724, 9}, 0x02}}));
}

TEST_F(Two_Tone, Shows_What_A_Data_File_Or_A_Radio_Read_Brought_Once_It_Is_Active_Again) {
    Image file = Edata;
    Word_Field{0}.Set(file[720], 2000);
    ASSERT_FALSE(File_Write("new.dat", File_Form::Dat_File, file));
    Choose("open");
    Confirm_File(Window::Open_Data, "new.dat");
    Messages();
    Settle();
    EXPECT_EQ(Cell_Text("MSF_Encode", 0, 1), "2000.0");

    // The values are the last of their lists: pair 11, action 3 and number 16. The rest of the row
    // is erased, which the grid shows as blanks.
    Cable.Radio.Memory[737] = Row_With({11, 3, 16});
    Choose("read");
    Use(Window::Read_Radio);
    Click("Command_read");
    Wait();
    Messages();
    Click("Command_Cancel");
    Use(Window::Two_Tone);
    Settle();
    EXPECT_EQ(Row_Text("MSF_Decode", 1), "2|D-C|3.Alert+Transpond|16|||||||||");
}

// What no control shows, and odd values that the controls show without storing, go back to the
// radio as they came, beside the user's edits.
TEST_F(Signalling_Region, Goes_Back_To_The_Radio_As_It_Came_Beside_The_Edits) {
    // For each editor the radio's region is filled with random bytes, read, edited, written back
    // and compared byte for byte with a copy that was changed by hand.
    const struct {
        const char* editor;
        Region region;
        std::function<void(Image&)> keep_shown;  // the bytes that a display would tidy, tidied already
        std::function<void()> edit;
        std::function<void(Image&)> edited;
    } cases[] = {
        {Window::Dtmf, Dtmf_Block,
         [](Image& image) {
             // Only the rows that have boxes are reduced to codes 0 to 15. Rows 678 to 684 and the
             // timing row 671 are left out, so the former test that bytes without a control come
             // back unchanged.
             for (int row = 656; row <= 686; ++row)
                 if (row != 671 && (row < 678 || row > 684))
                     for (Byte& code : image[row])
                         code %= 16;
             image[671][0] %= 196;
             image[671][1] %= 196;
             image[687][6] %= 40;
             image[687][7] %= 80;
         },
         [this] {
             Click("Check_Tx");
             Type("Text_tx_Encode_1", "9");
             Click("Text_XC");
         },
         [](Image& image) {
             image[687][3] ^= 2;
             image[657] = Row_With({9});
         }},
        {Window::Two_Tone, Tone2_Block,
         [](Image& image) {
             // Drawing replaces an index beyond its list by the last item, which would count as a
             // difference. The remainder keeps it inside: 200 becomes 99, within 0 to 100.
             for (const int byte : {0, 1, 2})
                 image[735][byte] %= 101;
             image[767][0] %= 80;
         },
         [this] {
             Type("MSF_Encode", 0, 2, "1500");
             Click_Tab(1);
             Click("MSF_Decode", 3, 1);
             Pick("Combo_Decode", "C-A");
             Type("Text_D", "440");
             Click("Text_A");
         },
         [](Image& image) {
             Word_Field{8}.Set(image[720], 1500);
             // The pairs are numbered from A-B as 0 to D-C as 11, which makes C-A 6. The fourth
             // tone has its hertz at byte 6 and its ticks at byte 14: 2304000 / 440 gives 5236.
             image[739][0] = 6;
             Word_Field{6}.Set(image[755], 440);
             Word_Field{14}.Set(image[755], 5236);
         }},
    };
    Start();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.editor);
        Fill_Randomly(test.region.Of(Cable.Radio.Memory), 7);
        test.keep_shown(Cable.Radio.Memory);
        // The copy is taken after the tidying and before the read, so it holds what the radio had
        // plus only the edits listed for this case.
        Image expected = Cable.Radio.Memory;
        test.edited(expected);

        Open(test.editor);
        Click("Command_read");
        Wait();
        Messages();
        test.edit();
        Click("Command_write");
        Wait();
        Messages();
        EXPECT_EQ(Changed(test.region.Of(expected), test.region.Of(Cable.Radio.Memory)), Changes{});
        Click("Command_close");
    }
}

}  // namespace
}  // namespace zarvo
