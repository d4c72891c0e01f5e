#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "editors/channels/channel_columns.h"
#include "model/channels.h"
#include "model/fm.h"
#include "tests/support/app_test.h"

namespace zarvo {
namespace {

// Where a case types: a window, the tab of it that is chosen (-1 for none), and the steps that leave
// the focus in the box.
struct Box {
    const char* window;
    int tab;
    Action reach;
};

class Input_Method : public App_Test {
protected:
    void Reach(const Box& box) {
        Open(box.window);
        if (box.tab >= 0)
            Click_Tab(box.tab);
        box.reach();
    }
};

// Wide digits and Chinese come from an input method in one piece; each box lets through what it
// would let through if the same characters had been typed one by one.
TEST_F(Input_Method, Commits_Pass_The_Same_Filters_As_Keys) {
    const struct {
        Box box;
        const char* committed;
        const char* shown;
    } cases[] = {
        {{Window::Dtmf, -1, [this] { Type("Text_tx_Encode_0", ""); }}, "20202１ｘ中9", "202029"},
        {{Window::Two_Tone, 1, [this] { Type("Text_A", ""); }}, "1981.0千ab", "1981.0"},
        {{Window::Two_Tone, 0, [this] { Type("MSF_Encode", 2, 1, ""); }}, "１5中00.5", "500.5"},
        {{Window::Options, -1, [this] { Type("Text_Freq_a", ""); }}, "．1４45.５中25", "145.25"},
        {{Window::Five_Tone, 1, [this] { Type("MSF_Encode", 3, 1, ""); }}, "ａ1中B２c9g0", "1Bc90"},
        {{Window::Channels, -1, [this] { Click("MSF_Chann", 0, Column::Rx_Tone); }}, "６7.５中ｄd", "7.D"},
    };
    Start();
    for (const auto& test : cases) {
        Reach(test.box);
        Commit(test.committed);
        EXPECT_EQ(Text_Of(Focus_Name()), test.shown) << test.box.window << " " << Focus_Name().toStdString();
        Windows().Unload(Windows().Names());
        EXPECT_EQ(Messages(), Said{}) << test.box.window;
    }
}

// A Chinese input method composes letters first. In a filtered box neither the text nor what is
// selected in it may change until the commit, which then goes in as the same keys typed over the
// selection, or over the range that the commit replaces; a box without a filter takes the commit as Qt
// does.
TEST_F(Input_Method, Composing_Changes_Nothing_That_The_Same_Keys_Would_Not) {
    const QStringList pinyin{"z", "zh", "zhong"};
    const auto Select_All = [this] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        Settle();
    };
    const struct {
        Box box;  // with its text as the case needs it
        QString committed;
        int from;
        int length;
        const char* shown;
        const char* selected;
    } cases[] = {
        {{Window::Two_Tone, 0,
          [this] {
              Type("MSF_Encode", 1, 1, "1981");
              Click("MSF_Encode", 1, 0);
              Click("MSF_Encode", 1, 1);
          }},
         "中",
         0,
         0,
         "1981.0",
         "1981.0"},
        {{Window::Five_Tone, 1,
          [this] {
              Type("MSF_Encode", 1, 1, "12345");
              Click("MSF_Encode", 1, 0);
              Click("MSF_Encode", 1, 1);
          }},
         "中",
         0,
         0,
         "12345",
         "12345"},
        {{Window::Options, -1,
          [&] {
              Type("Text_Freq_a", "145.5");
              Select_All();
          }},
         "中",
         0,
         0,
         "145.5",
         "145.5"},
        {{Window::Dtmf, -1,
          [&] {
              Type("Text_tx_Encode_0", "1234567890123456");
              Select_All();
          }},
         "9",
         0,
         0,
         "1234567890123456",
         "1234567890123456"},
        {{Window::Dtmf, -1, [this] { Type("Text_tx_Encode_1", "123456"); }}, "99", -2, 1, "1234996", ""},
        {{Window::Options, -1, [this] { Type("Text_Freq_b", "145.5"); }}, "x", -3, 3, "145.5", ""},
        {{Window::FM, -1, [this] { Type("MSF_Chann", 0, 2, "ABCDEF"); }}, "99", -2, 1, "ABCD99F", ""},
    };
    Start();
    for (const auto& test : cases) {
        Reach(test.box);
        Mark();
        const QString box = Focus_Name();
        Compose(pinyin, test.committed, test.from, test.length);
        EXPECT_EQ(Text_Of(box), test.shown) << box.toStdString();
        EXPECT_EQ(Find<QLineEdit>(box).selectedText(), test.selected) << box.toStdString();
        if (QString(test.shown) == test.selected) {
            EXPECT_EQ(Since_Mark(), Changes{}) << box.toStdString();
        }
        Windows().Unload(Windows().Names());
        Messages();
    }
}

// One input method withdraws a composition on Escape and commits it all the same at the next focus
// change. A composition that ends with no commit leaves the box as it was, with its selection and its
// cursor, and a commit that repeats it with no composition shown since is dropped, whether the box
// filters what it takes or not. A composition still shown when the focus moves goes in.
TEST_F(Input_Method, A_Withdrawn_Composition_Never_Arrives) {
    const auto Select_All = [this] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        Settle();
    };
    const auto To_Cell = [this](int row, int column) {
        return [=, this] { Click("MSF_Chann", row, column); };
    };
    const auto To = [this](const char* control) { return [=, this] { Click(control); }; };
    const Said stored{"Operate prompt|Complete storing  parameter."};
    const struct {
        Box box;  // with its text as the case needs it
        Action leave;
        bool withdrawn;
        const char* shown;
        Said said;  // once the box is left
    } cases[] = {
        {{Window::Channels, -1, To_Cell(3, Column::Rx_Freq)}, To_Cell(4, 0), true, "479.95000", {}},
        {{Window::Channels, -1, To_Cell(3, Column::Tx_Freq)}, To_Cell(4, 0), true, "479.95000", {}},
        {{Window::Channels, -1, To_Cell(3, Column::Name)}, To_Cell(4, 0), true, "ABC", {}},
        {{Window::FM, -1, To_Cell(0, 1)}, To_Cell(1, 0), true, "95.00000", {}},
        {{Window::Options, -1,
          [this] {
              Type("Text_ANI", "8D8D8");
              Click("Text_PON_MSG_U");
              Click("Text_ANI");
              Press(Qt::Key_End);
          }},
         To("Text_PON_MSG_U"),
         true,
         "8D8D8",
         {}},
        {{Window::Channels, -1,
          [&] {
              Choose("save");
              Use(Window::Save_Data);
              Type("Text1", "fleet.dat");
              Select_All();
          }},
         To("Command_enter"),
         true,
         "fleet.dat",
         stored},
        {{Window::Alignment, -1,
          [&] {
              Click("Text_Freq_L_1");
              Select_All();
          }},
         To("Text_Freq_H_1"),
         true,
         " 400",
         {}},
        {{Window::Channels, -1, To_Cell(3, Column::Rx_Freq)},
         To_Cell(4, 0),
         false,
         "中",
         {"Operate prompt|Over the range of receive frequency ."}},
    };
    Start();
    for (const auto& test : cases) {
        Chann_Rec(Edata, 3) = Row_With(Hex("00 50 99 47 00 50 99 47 9E 02 9E 02 00 00 00 04"));
        std::ranges::copy(Hex("41 42 43"), Chann_Name(Edata, 3).begin());
        FM_Rec(Edata, 0) = Row_With({0, 9, 5, 0, 0, 0, 0, 0});
        Reach(test.box);
        const auto& box = Find<QLineEdit>(Focus_Name());
        const QString selected = box.selectedText();
        const int cursor = box.cursorPosition();
        const std::string name = box.objectName().toStdString() + (test.withdrawn ? " withdrawn" : " shown");
        Mark();
        const Adj_Table adjusted = State.Adj_Data;

        Compose(test.withdrawn ? QStringList{"中", ""} : QStringList{"中"}, "中");
        EXPECT_EQ(box.text(), test.shown) << name;
        if (test.withdrawn) {
            EXPECT_EQ(box.selectedText(), selected) << name;
            EXPECT_EQ(box.cursorPosition(), cursor) << name;
        }
        test.leave();
        EXPECT_EQ(Messages(), test.said) << name;
        if (test.withdrawn) {
            EXPECT_EQ(Since_Mark(), Changes{}) << name;
            EXPECT_EQ(State.Adj_Data, adjusted) << name;
        }
        Windows().Unload(Windows().Names());
    }
}

// Setting a box's text makes the input method throw away what it is composing, so a read that ends
// under a composition waits for it to end. What the composition enters is typed and goes in over the
// read; if it enters nothing, the box then shows what the read brought, and leaving it changes nothing.
TEST_F(Input_Method, A_Read_Waits_For_A_Composition_To_End) {
    const auto To_Name = [this] {
        Click("MSF_Chann", 3, Column::Name);
        Press(Qt::Key_End);
    };
    const auto To = [this](const char* box) {
        return [=, this] {
            Click(box);
            Press(Qt::Key_End);
        };
    };
    const Action to_next_cell = [this] { Click("MSF_Chann", 4, 0); };
    const Action to_message = [this] { Click("Text_PON_MSG_U"); };
    const Action closing = [this] { Windows().Find(Window::Channels)->parentWidget()->close(); };
    const struct {
        Box box;  // reached once the read has begun
        Action leave;
        const char* committed;  // none: still composing when the box is left
        const char* composed_over;
        const char* shown;  // once the composition has ended or the box is left
        Row& image;
        Row stored;  // once the box is left
    } cases[] = {
        {{Window::Channels, -1, To_Name},
         to_next_cell,
         "",
         "ABC",
         "XYZ",
         Chann_Name(Edata, 3),
         Row_With(Hex("58 59 5A"))},
        {{Window::Channels, -1, To_Name},
         to_next_cell,
         "中",
         "ABC",
         "ABC中",
         Chann_Name(Edata, 3),
         Row_With(Hex("41 42 43"))},
        {{Window::Channels, -1, To_Name},
         closing,
         nullptr,
         "ABC",
         "",
         Chann_Name(Edata, 3),
         Row_With(Hex("58 59 5A"))},
        {{Window::Options, -1, To("Text_ANI")},
         to_message,
         nullptr,
         "8D8D8",
         "123",
         Edata[237],
         Row_With(Hex("01 02 03"))},
        {{Window::Options, -1, To("Text_ANI")},
         to_message,
         "",
         "8D8D8",
         "123",
         Edata[237],
         Row_With(Hex("01 02 03"))},
        {{Window::Options, -1, To("Text_Freq_a")},
         to_message,
         "中",
         "136.02500",
         "145.50000",
         Edata[240],
         Row_With(Hex("01 04 05 05 00 00 00 00"))},
    };
    Start();
    const Image started = Edata;
    for (const auto& test : cases) {
        Edata = Cable.Radio.Memory = started;
        Chann_Rec(Edata, 3) = Chann_Rec(Cable.Radio.Memory, 3) =
            Row_With(Hex("00 50 99 47 00 50 99 47 9E 02 9E 02 00 00 00 04"));
        std::ranges::copy(Hex("41 42 43"), Chann_Name(Edata, 3).begin());
        std::ranges::copy(Hex("58 59 5A"), Chann_Name(Cable.Radio.Memory, 3).begin());
        std::ranges::copy(Hex("01 02 03 FF FF"), Cable.Radio.Memory[237].begin());
        std::ranges::copy(Hex("01 04 05 05 00 00 00 00"), Cable.Radio.Memory[240].begin());
        Open(test.box.window);
        Click("Command_read");
        test.box.reach();
        const QString box = Focus_Name();
        const std::string name = box.toStdString() + " " + (test.committed ? test.committed : "composing");

        QInputMethodEvent composing("中", {{QInputMethodEvent::Cursor, 1, 1}});
        QApplication::sendEvent(QApplication::focusWidget(), &composing);
        Wait();
        EXPECT_EQ(Messages().size(), 1) << name;
        EXPECT_EQ(Text_Of(box), test.composed_over) << name;
        if (test.committed) {
            Compose(*test.committed ? QStringList{} : QStringList{""}, test.committed);
            EXPECT_EQ(Text_Of(box), test.shown) << name;
        }

        test.leave();
        EXPECT_EQ(Messages(), Said{}) << name;
        if (!test.committed && Is_Open(test.box.window)) {
            EXPECT_EQ(Text_Of(box), test.shown) << name;
        }
        EXPECT_EQ(Slice(test.image, 0, 8), Slice(test.stored, 0, 8)) << name;
        Windows().Unload(Windows().Names());
    }
}

// A character is one code point, whether it takes one QChar or two, and whatever its kind: a filter
// judges it whole and a length counts it once.
TEST_F(Input_Method, A_Character_Is_Judged_Whole) {
    const struct {
        Box box;
        const char* keys;
        const char* shown;
    } cases[] = {
        {{Window::Dtmf, -1, [this] { Type("Text_tx_Encode_0", ""); }}, "😀1𠀀", "1"},
        {{Window::Options, -1, [this] { Type("Text_Freq_a", ""); }}, "145\u200b.5", "145.5"},
        {{Window::Options, -1, [this] { Type("Text_Freq_b", ""); }}, "1466\b.5", "146.5"},
        {{Window::Two_Tone, 1, [this] { Type("Text_A", ""); }}, "1\u200b500😀", "1500"},
        {{Window::Five_Tone, 1, [this] { Type("MSF_Encode", 2, 1, ""); }}, "1😀2\u200b", "12"},
        {{Window::Options, -1, [this] { Type("Text_ANI", ""); }}, "123456789012345😀", "123456789012345😀"},
    };
    Start();
    for (const auto& test : cases) {
        Reach(test.box);
        Keys(QString::fromUtf8(test.keys));
        EXPECT_EQ(Text_Of(Focus_Name()), test.shown) << Focus_Name().toStdString();
        Windows().Unload(Windows().Names());
        Messages();
    }

    // A paste is judged when the box is left, and none is cut inside a character.
    Open(Window::Dtmf);
    Click("Text_tx_Encode_0");
    Paste("123456789012345😀");
    EXPECT_EQ(Text_Of("Text_tx_Encode_0"), "123456789012345😀");
    Click("Text_tx_Encode_1");
    EXPECT_EQ(Text_Of("Text_tx_Encode_0"), "123456789012345");
    Windows().Unload(Windows().Names());

    // Six characters make a whole name and sixteen a whole code, and a box that takes any character takes
    // one that needs two QChars from an input method as from a key.
    Open(Window::Channels);
    Type("MSF_Chann", 0, Column::Name, "😀abcde");
    Click("MSF_Chann", 1, 0);
    EXPECT_EQ(Messages(), Said{});
    EXPECT_EQ(Slice(Chann_Name(Edata, 0), 0, 6), Hex("FF 41 42 43 44 45"));
    Open(Window::Options);
    Type("Text_ANI", "");
    Commit("😀");
    EXPECT_EQ(Text_Of("Text_ANI"), "😀");
    Commit("23456789012345😀");
    EXPECT_EQ(Text_Of("Text_ANI"), "😀23456789012345😀");
}

}  // namespace
}  // namespace zarvo
