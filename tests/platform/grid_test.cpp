#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include "app/files/number_file.h"
#include "editors/channels/channel_columns.h"
#include "model/channels.h"
#include "model/fm.h"
#include "model/tone2.h"
#include "model/tone5.h"
#include "tests/support/app_test.h"

namespace zarvo {
namespace {

using Grid_Editing = App_Test;

// A read that ends while a cell is being typed into redraws the grid beneath the editor. What was
// typed stays in the editor, and leaving the cell stores it over what the radio gave.
TEST_F(Grid_Editing, A_Read_That_Ends_Under_A_Typed_Cell_Keeps_What_Was_Typed) {
    const struct {
        const char* window;
        int tab;  // -1 for none
        const char* grid;
        Cell cell;
        const char* typed;
        const char* editor;
        const char* stored;  // the cell's text once it is left
        Row& radio;          // the record under the cell, in the radio
        Row held;            // what the radio holds there, which is not what is typed
    } cases[] = {
        {Window::FM,
         -1,
         "MSF_Chann",
         {0, 1},
         "95",
         "Text_Edit",
         "95.00000",
         FM_Rec(Cable.Radio.Memory, 0),
         Row_With({0, 8, 8, 1, 0, 0, 0, 0})},
        {Window::Two_Tone,
         0,
         "MSF_Encode",
         {0, 1},
         "1500",
         "Text_Encode",
         "1500.0",
         Tone2::Encode_Row(Cable.Radio.Memory, 0),
         Row_With({0xE8, 0x03, 0, 0, 0, 0, 0, 0, 0xE8, 0x03})},
        {Window::Five_Tone,
         1,
         "MSF_Encode",
         {2, 1},
         "12345",
         "Text_Encode",
         "12345",
         Tone5::Code_Row(Cable.Radio.Memory, 2),
         Row_With({1, 1, 1, 1, 1})},
        {Window::Channels,
         -1,
         "MSF_Chann",
         {3, Column::Rx_Freq},
         "150",
         "Text_Edit",
         "150.00000",
         Chann_Rec(Cable.Radio.Memory, 3),
         Row_With(Hex("00 00 50 14 00 00 56 14 9E 02 9E 02 00 00 00 04"))},
    };
    Start();
    for (const auto& test : cases) {
        test.radio = test.held;
        Open(test.window);
        if (test.tab >= 0)
            Click_Tab(test.tab);
        Click("Command_read");
        Type(test.grid, test.cell.row, test.cell.column, test.typed);
        Wait();
        EXPECT_EQ(Messages().size(), 1) << test.window;
        EXPECT_TRUE(Find(test.editor).isVisible()) << test.window;
        EXPECT_EQ(Text_Of(test.editor), test.typed) << test.window;
        // The read did bring the radio's record, and its text is not the one typed.
        EXPECT_NE(Cell_Text(test.grid, test.cell.row, test.cell.column), test.stored) << test.window;

        Click(test.grid, test.cell.row + 1, 0);
        EXPECT_EQ(Cell_Text(test.grid, test.cell.row, test.cell.column), test.stored) << test.window;
        Windows().Unload(Windows().Names());
        EXPECT_EQ(Messages(), Said{}) << test.window;
    }
}

// An editor that was only looked at shows what the read brought, and leaving it stores nothing.
TEST_F(Grid_Editing, An_Editor_Only_Looked_At_Follows_The_Read) {
    Start();
    Cable.Radio.Memory[768] = Row_With({0, 9, 9, 0, 0, 0, 0, 0}, 'R');
    Open(Window::FM);
    Click("Command_read");
    Click("MSF_Chann", 0, 1);
    Wait();
    Messages();
    EXPECT_EQ(Text_Of("Text_Edit"), "99.00000");
    Click("MSF_Chann", 1, 0);
    EXPECT_EQ(Cell_Text("MSF_Chann", 0, 1), "99.00000");
    EXPECT_EQ(Edata[768], Cable.Radio.Memory[768]);
}

// Whatever redraws a grid under an open editor: a list, which holds nothing typed, is put away, and
// no key pressed afterwards reaches the record that was drawn anew; a text box only looked at shows
// the new text, and leaving it stores nothing. A read is started before the editor is opened, since
// a click on a button leaves the editor.
TEST_F(Grid_Editing, A_Redraw_Puts_Away_A_List_And_A_Text_Box_Only_Looked_At_Follows_It) {
    enum Redraw { Default, Clear, File_Open, Read, Activation };
    const Row channel = Row_With(Hex("00 00 50 14 00 00 56 14 9E 02 9E 02 00 00 00 04"));
    const struct {
        const char* window;
        int tab;  // -1 for none
        const char* grid;
        Cell cell;
        const char* editor;
        Row& record;
        Row before;
        Row brought;  // by a file, a read or another window
        std::vector<Redraw> redraws;
    } cases[] = {
        {Window::Channels,
         -1,
         "MSF_Chann",
         {10, Column::Bandwidth},
         "Combo_edit",
         Chann_Rec(Edata, 10),
         channel,
         Row_With({}),
         {Default, Clear, File_Open, Read, Activation}},
        {Window::Channels,
         -1,
         "MSF_Chann",
         {10, Column::Rx_Tone},
         "Combo_edit",
         Chann_Rec(Edata, 10),
         channel,
         Row_With({}),
         {Clear, Read}},
        {Window::Two_Tone,
         1,
         "MSF_Decode",
         {0, 2},
         "Combo_Decode",
         Tone2::Decode_Row(Edata, 0),
         Row_With({3, 1, 1, 4, 0, 0}),
         Row_With({}),
         {Default, File_Open, Read, Activation}},
        {Window::Five_Tone,
         1,
         "MSF_Encode",
         {2, 4},
         "Combo_Encode",
         Tone5::Code_Row(Edata, 2),
         Row_With({1, 2, 3, 4, 5, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 7}),
         Row_With({}),
         {Default, File_Open, Read, Activation}},
        {Window::FM,
         -1,
         "MSF_Chann",
         {3, 1},
         "Text_Edit",
         FM_Rec(Edata, 3),
         Row_With({0, 9, 9, 5, 0, 0, 0, 0}),
         Row_With({0, 8, 8, 1, 0, 0, 0, 0}),
         {Read}},
        {Window::Five_Tone,
         1,
         "MSF_Encode",
         {4, 1},
         "Text_Encode",
         Tone5::Code_Row(Edata, 4),
         Row_With({}),
         Row_With({1, 2, 3, 4, 5}),
         {Read}},
    };
    Start();
    for (const auto& test : cases)
        for (const Redraw redraw : test.redraws) {
            const std::string name =
                std::string(test.window) + " " + test.editor + " " + std::to_string(redraw);
            Windows().Unload(Windows().Names());
            test.record = test.brought;
            const Image brought = Edata;
            Cable.Radio.Memory = brought;
            test.record = test.before;
            Open(test.window);
            if (test.tab >= 0)
                Click_Tab(test.tab);
            if (redraw == Read)
                Click("Command_read");
            Click(test.grid, test.cell.row, test.cell.column);
            ASSERT_TRUE(Find(test.editor).isVisible()) << name;

            switch (redraw) {
                case Default:
                    Click("Command_def");
                    break;
                case Clear:
                    Click("Command_Clear");
                    break;
                case File_Open:
                    ASSERT_FALSE(File_Write("redrawn.dat", File_Form::Dat_File, brought));
                    Click("Command_open");
                    Confirm_File(Window::Open_Data, "redrawn.dat");
                    break;
                case Read:
                    Wait();
                    break;
                case Activation:
                    test.record = test.brought;
                    Reactivate();
                    break;
            }
            Messages();
            SCOPED_TRACE(name);
            Expect_Redrawn_Under(test.grid, test.cell, test.editor);
        }
}

// A scroll hides a text box and keeps what was typed in it; a click on its cell then commits it and
// opens the editor again on what the cell shows, the refused text while its message is open. Once the
// message is closed, that editor, only looked at, shows the replacement that the cell and the data hold.
TEST_F(Grid_Editing, An_Editor_Opened_On_A_Refused_Text_Follows_Its_Replacement) {
    const struct {
        int column;
        const char* typed;
        const char* message;
    } cases[] = {
        {Column::Rx_Freq, "600", "Operate prompt|Over the range of receive frequency ."},
        {Column::Tx_Freq, "100", "Operate prompt|Over the range of transmit frequency ."},
    };
    Start();
    Open(Window::Channels);
    auto& grid = Find<Grid>("MSF_Chann");
    for (const auto& test : cases) {
        Type("MSF_Chann", 1, test.column, test.typed);
        grid.verticalScrollBar()->setValue(1);
        grid.verticalScrollBar()->setValue(0);
        ASSERT_FALSE(Find("Text_Edit").isVisible()) << test.typed;
        Click("MSF_Chann", 1, test.column);
        EXPECT_EQ(Text_Of("Text_Edit"), test.typed);
        EXPECT_EQ(Messages(), Said{test.message});
        EXPECT_EQ(Cell_Text("MSF_Chann", 1, test.column), "130.00000") << test.typed;
        EXPECT_TRUE(Find("Text_Edit").isVisible()) << test.typed;
        EXPECT_EQ(Text_Of("Text_Edit"), "130.00000") << test.typed;

        Mark();
        Click("MSF_Chann", 2, Column::Number);
        EXPECT_EQ(Since_Mark(), Changes{}) << test.typed;
        EXPECT_EQ(Messages(), Said{}) << test.typed;
    }
}

// A read that ends while a refusal's message is open draws what it brought, and that stands once the
// message is closed, also where the radio brought the very text that was refused.
TEST_F(Grid_Editing, A_Read_Under_A_Refusal_Stands_Even_With_The_Refused_Text) {
    const Row fm_before = Row_With({0, 9, 5, 0, 0, 0, 0, 0});
    const Row fm_held = Row_With({1, 2, 0, 0, 0, 0, 0, 0});
    const Row channel_before = Row_With(Hex("00 00 50 14 00 00 56 14 9E 02 9E 02 00 00 00 04"));
    const struct {
        const char* window;
        Cell cell;
        const char* typed;
        Row& radio;  // the record under the cell
        Row& data;
        Row before;  // in the data
        Row held;    // in the radio, out of the range that typing is held to
        const char* shown;
    } cases[] = {
        {Window::FM,
         {0, 1},
         "120.00000",
         FM_Rec(Cable.Radio.Memory, 0),
         FM_Rec(Edata, 0),
         fm_before,
         fm_held,
         "120.00000"},
        {Window::FM,
         {0, 1},
         "120",
         FM_Rec(Cable.Radio.Memory, 0),
         FM_Rec(Edata, 0),
         fm_before,
         fm_held,
         "120.00000"},
        {Window::Channels,
         {3, Column::Rx_Freq},
         "600.00000",
         Chann_Rec(Cable.Radio.Memory, 3),
         Chann_Rec(Edata, 3),
         channel_before,
         Row_With(Hex("00 00 00 60 00 00 00 60 9E 02 9E 02 00 00 00 04")),
         "600.00000"},
        {Window::Channels,
         {3, Column::Tx_Freq},
         "600.00000",
         Chann_Rec(Cable.Radio.Memory, 3),
         Chann_Rec(Edata, 3),
         channel_before,
         Row_With(Hex("00 00 50 14 00 00 00 60 9E 02 9E 02 00 00 00 04")),
         "600.00000"},
    };
    Start();
    for (const auto& test : cases) {
        const std::string name = std::string(test.window) + " " + test.typed;
        test.data = test.before;
        test.radio = test.held;
        Open(test.window);
        Click("Command_read");
        Type("MSF_Chann", test.cell.row, test.cell.column, test.typed);
        Click("MSF_Chann", test.cell.row + 1, 0);
        Wait();
        EXPECT_EQ(Cell_Text("MSF_Chann", test.cell.row, test.cell.column), test.shown) << name;
        EXPECT_EQ(Messages().size(), 2) << name;
        EXPECT_EQ(Cell_Text("MSF_Chann", test.cell.row, test.cell.column), test.shown) << name;
        EXPECT_EQ(test.data, test.held) << name;
        Windows().Unload(Windows().Names());
    }
}

// A key typed into the grid itself, with no editor in view, moves the current cell nowhere: neither
// from a number nor from a cell whose typed text a scroll hid, which it would commit on the way.
TEST_F(Grid_Editing, A_Key_Typed_Into_The_Grid_Moves_It_Nowhere) {
    Start();
    Chann_Rec(Edata, 4) = Row_With(Hex("00 00 50 14 00 00 56 14 9E 02 9E 02 00 00 00 04"));
    Open(Window::Channels);
    auto& grid = Find<Grid>("MSF_Chann");
    const auto expect_unmoved = [&](Cell cell, const char* state) {
        // A search would start afresh with the first of them.
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        for (const char* key : {"1", "5", "O", "V", "W", "H"}) {
            Mark();
            Keys(key);
            EXPECT_EQ(grid.currentRow(), cell.row) << state << key;
            EXPECT_EQ(grid.currentColumn(), cell.column) << state << key;
            EXPECT_EQ(Since_Mark(), Changes{}) << state << key;
        }
    };
    Click("MSF_Chann", 2, Column::Number);
    ASSERT_EQ(Focus_Name(), "MSF_Chann");
    expect_unmoved({2, Column::Number}, "on a number: ");

    Type("MSF_Chann", 1, Column::Rx_Freq, "150");
    grid.verticalScrollBar()->setValue(1);
    grid.verticalScrollBar()->setValue(0);
    ASSERT_FALSE(Find("Text_Edit").isVisible());
    ASSERT_EQ(Focus_Name(), "MSF_Chann");
    expect_unmoved({1, Column::Rx_Freq}, "under a hidden text: ");
    EXPECT_EQ(Text_Of("Text_Edit"), "150");
}

// A click on a list that an editor behind a whole-radio read still shows over a record that the read
// replaced brings that editor forward, which draws it again and so puts the list away: nothing drops
// down to pick from.
TEST_F(Grid_Editing, A_Click_That_Puts_A_List_Away_Drops_Nothing_Down) {
    const struct {
        const char* window;
        int tab;  // -1 for none
        const char* grid;
        Cell cell;
        const char* list;
        Row& record;
        Row before;  // the radio holds zeros there
    } cases[] = {
        {Window::Channels,
         -1,
         "MSF_Chann",
         {4, Column::Bandwidth},
         "Combo_edit",
         Chann_Rec(Edata, 4),
         Row_With(Hex("00 00 50 14 00 00 56 14 9E 02 9E 02 00 00 00 04"))},
        {Window::Two_Tone,
         1,
         "MSF_Decode",
         {0, 2},
         "Combo_Decode",
         Tone2::Decode_Row(Edata, 0),
         Row_With({3, 1, 1, 4, 0, 0})},
        {Window::Five_Tone,
         1,
         "MSF_Encode",
         {2, 4},
         "Combo_Encode",
         Tone5::Code_Row(Edata, 2),
         Row_With({1, 2, 3, 4, 5, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 7})},
    };
    Start();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.window);
        test.record = Row_With({});
        Cable.Radio.Memory = Edata;
        test.record = test.before;
        Open(test.window);
        if (test.tab >= 0)
            Click_Tab(test.tab);
        Click(test.grid, test.cell.row, test.cell.column);
        ASSERT_TRUE(Find(test.list).isVisible());
        Choose("read");
        Use(Window::Read_Radio);
        Click("Command_read");
        Wait();
        EXPECT_EQ(Messages(), Said{"Operate prompt|Complete reading data from the transceiver."});

        Use(test.window);
        auto& list = Find<QComboBox>(test.list);
        ASSERT_TRUE(list.isVisible());
        Mark();
        Click(test.list);
        EXPECT_FALSE(list.isVisible());
        EXPECT_FALSE(list.view()->isVisible());
        EXPECT_EQ(Since_Mark(), Changes{});
        Windows().Unload(Windows().Names());
        Settle();
    }
}

// The factory's channels leave the grid resting on the last channel's number, whatever was open.
TEST_F(Grid_Editing, Default_Rests_The_Channel_Grid_On_The_Last_Number_Past_An_Open_List) {
    Start();
    Chann_Rec(Edata, 2) = Row_With(Hex("00 00 50 14 00 00 56 14 9E 02 9E 02 00 00 00 04"));
    Open(Window::Channels);
    Click("MSF_Chann", 2, Column::Busy_Lock);
    Click("Command_def");
    auto& grid = Find<Grid>("MSF_Chann");
    EXPECT_EQ(grid.currentIndex(), grid.model()->index(Chann_Count - 1, Column::Number));
}

}  // namespace
}  // namespace zarvo
