/*
 * Checks the FM station entry functions on single rows first, then the station window that uses
 * them. Station n has row 767 + n of Edata, with eight frequency digits, one to a byte, followed
 * by eight name bytes. Both halves are stored separately, so the tests watch that an entry in one
 * leaves the other alone.
 */
#include <QHeaderView>
#include <QTest>

#include "editors/fm/fm_entry.h"
#include "tests/support/app_test.h"

namespace zarvo {
namespace {

TEST(FM_Entry, A_Frequency_Is_Stored_By_Its_Value_And_Leaves_The_Name) {
    // The range is 87 to 108 with both ends included. Text is read as a number, so 1e2 is 100, and
    // digits past the fifth decimal are cut off, not rounded: 105.123456 gives 105.12345. A
    // refused entry does not keep the old frequency but stores 87.
    const struct {
        const char *typed, *shown;
        bool accepted;
    } cases[] = {
        {"87", "87.00000", true},         {"108", "108.00000", true},     {"1e2", "100.00000", true},
        {"88.", "88.00000", true},        {"99.99999", "99.99999", true}, {"105.123456", "105.12345", true},
        {"108.00001", "87.00000", false}, {"radio", "87.00000", false},   {"\u3000", "87.00000", false},
    };
    for (const auto& test : cases) {
        // The N bytes fill the rest of the row, so the name check shows any digit written too far.
        Row record = Row_With({0, 9, 0}, 'N');
        EXPECT_EQ(Enter_FM_Freq(record, test.typed), test.accepted) << test.typed;
        EXPECT_EQ(Cov_Freq(record), test.shown);
        EXPECT_EQ(FM_Name_Text(record), "NNNNNNNN");
    }
}

TEST(FM_Entry, A_Name_Is_Placed_By_Its_Length_And_Leaves_The_Frequency) {
    // One or two letters start at byte 3 of the name, three at 2, five at 1 and six at 0, with 255
    // around them. Characters outside Latin-1 are dropped before placing, among them ÿ, whose
    // capital is not in that set.
    const std::pair<const char*, const char*> cases[] = {
        {"a", "FF FF FF 41 FF FF FF FF"},       {"电台ab", "FF FF FF 41 42 FF FF FF"},
        {" a b ", "FF FF 41 20 42 FF FF FF"},   {"abcde", "FF 41 42 43 44 45 FF FF"},
        {"éßÿ1234", "C9 DF 31 32 33 34 FF FF"},
    };
    for (const auto& [typed, bytes] : cases) {
        Row record = Row_With({}, 77);
        Store_FM_Name(record, Typed_FM_Name(typed));
        EXPECT_EQ(Slice(record, 8, 8), Hex(bytes)) << typed;
        // Byte 7 is the last frequency digit, right in front of the name.
        EXPECT_EQ(record[7], 77);
    }
}

using FM_Editor = App_Test;

TEST_F(FM_Editor, Stations_Are_Cleared_Created_Named_And_Emptied) {
    Start();
    Open(Window::FM);
    EXPECT_EQ(Row_Text("MSF_Chann", 15), "16|105.90000|CCTV9");
    Click("Command_Clear");
    EXPECT_EQ(Edata[783], Row{});

    // A station without a frequency takes no name, so this text is lost.
    Type("MSF_Chann", 0, 2, "lost");
    Type("MSF_Chann", 0, 1, "200\r");
    // Enter alone has not stored the 200. Only the click on the name does, and it puts 87 in its
    // place.
    EXPECT_EQ(Edata[768], Row{});
    Click("MSF_Chann", 0, 2);
    EXPECT_EQ(Edata[768], Row_With({0, 8, 7, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Cell_Text("MSF_Chann", 0, 1), "200");
    EXPECT_EQ(Messages(), Said{"Operate prompt|Over the range of receive frequency ."});
    EXPECT_EQ(Cell_Text("MSF_Chann", 0, 1), "87.00000");

    Keys("station");
    Click("Command_write");
    EXPECT_EQ(Messages(), Said{"Operate Prompt|The letter of channel name max 6 bit . "});
    // The write button stores the name too, and the seventh letter is cut off after the message.
    EXPECT_EQ(Row_Text("MSF_Chann", 0), "1|87.00000|STATIO");

    Type("MSF_Chann", 0, 1, "");
    Click("Command_close");
    // An emptied frequency also empties the name to 255, whereas Clear sets all sixteen bytes to
    // zero.
    EXPECT_EQ(Edata[768], Row_With({0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(FM_Editor, The_Header_Opens_Nothing_And_A_Text_Goes_Only_Into_Its_Own_Cell) {
    Start();
    Open(Window::FM);
    QHeaderView& header = *Find<Grid>("MSF_Chann").horizontalHeader();
    for (int column = 0; column < 3; ++column) {
        const QPoint middle(header.sectionViewportPosition(column) + header.sectionSize(column) / 2,
                            header.height() / 2);
        QTest::mouseDClick(header.viewport(), Qt::LeftButton, {}, middle);
        Settle();
        EXPECT_FALSE(Find("Text_Edit").isVisible()) << column;
    }
    // Moving through cells with the arrow keys opens and leaves editors without typing, which must
    // store nothing.
    Click("MSF_Chann", 0, 1);
    Press(Qt::Key_Down);
    Press(Qt::Key_Right);
    EXPECT_EQ(Since_Mark(), Changes{});

    // A station keeps the name it came with when only its frequency changes.
    Type("MSF_Chann", 0, 1, "95");
    Type("MSF_Chann", 2, 1, "1e2");
    Press(Qt::Key_Down);
    Type("MSF_Chann", 3, 2, "fm");
    Click("MSF_Chann", 3, 0);
    // 95 rewrites digits of station 1 and none of its name bytes. In station 3, 1e2 sets the
    // hundreds digit alone, as the others were zero. The two letters of FM start at byte 8 + 3 =
    // 11.
    EXPECT_EQ(Since_Mark(), (Changes{{{768, 1}, 9},
                                     {{768, 2}, 5},
                                     {{768, 3}, 0},
                                     {{770, 0}, 1},
                                     {{771, 8}, 255},
                                     {{771, 9}, 255},
                                     {{771, 10}, 255},
                                     {{771, 11}, 'F'},
                                     {{771, 12}, 'M'}}));
    EXPECT_EQ(Row_Text("MSF_Chann", 2), "3|100.00000|");
}

}  // namespace
}  // namespace zarvo
