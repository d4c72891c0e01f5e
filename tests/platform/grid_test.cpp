#include "editors/channels/channel_columns.h"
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
    } cases[] = {
        {Window::FM, -1, "MSF_Chann", {0, 1}, "95", "Text_Edit", "95.00000"},
        {Window::Two_Tone, 0, "MSF_Encode", {0, 1}, "1500", "Text_Encode", "1500.0"},
        {Window::Five_Tone, 1, "MSF_Encode", {2, 1}, "12345", "Text_Encode", "12345"},
        {Window::Channels, -1, "MSF_Chann", {3, Column::Rx_Freq}, "150", "Text_Edit", "150.00000"},
    };
    Start();
    for (const auto& test : cases) {
        Open(test.window);
        if (test.tab >= 0)
            Click_Tab(test.tab);
        Click("Command_read");
        Type(test.grid, test.cell.row, test.cell.column, test.typed);
        Wait();
        EXPECT_EQ(Messages().size(), 1) << test.window;
        EXPECT_TRUE(Find(test.editor).isVisible()) << test.window;
        EXPECT_EQ(Text_Of(test.editor), test.typed) << test.window;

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

}  // namespace
}  // namespace zarvo
