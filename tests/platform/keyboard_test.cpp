// Every command within reach of the keyboard alone.

#include <QApplication>
#include <QMenuBar>
#include <QStyleOptionButton>
#include <QTest>

#include "app/dialogs.h"
#include "editors/alignment/adj_files.h"
#include "editors/channels/channel_columns.h"
#include "editors/options/option_files.h"
#include "editors/signalling/signal_files.h"
#include "tests/support/app_test.h"

namespace zarvo {
namespace {

class Keyboard : public App_Test {
protected:
    // The controls that the key visits from the focused one until it comes back there.
    QStringList Cycle(Qt::Key key) {
        const QWidget* start = QApplication::focusWidget();
        QStringList visited{Focus_Name()};
        for (int step = 0; step < 100; ++step) {
            QTest::keyClick(QApplication::focusWidget(), key,
                            key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            Settle();
            if (QApplication::focusWidget() == start)
                return visited;
            visited << Focus_Name();
        }
        return visited << "...";
    }

    void Send(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers = {}, bool held = false) {
        QKeyEvent event(type, key, modifiers, {}, held);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
        Settle();
    }
};

// Each window opens with a control focused, and Shift+Tab walks its Tab cycle backwards, all of it.
TEST_F(Keyboard, Every_Window_Opens_On_A_Control_And_Shift_Tab_Walks_Its_Tab_Cycle_Backwards) {
    const auto file_dialog = [this](const char* name, Form_Host::Maker (*make)(Shared_State&)) {
        return [this, name, make] { Open(name, make(State)); };
    };
    const auto editor = [this](const char* name) { return [this, name] { Open(name); }; };
    const struct {
        bool standard;
        const char* window;
        std::function<void()> open;
        const char* focused;
    } cases[] = {
        {false, Window::Channels, editor(Window::Channels), "MSF_Chann"},
        {false, Window::Options, editor(Window::Options), "Text_Freq_a"},
        {false, Window::Dtmf, editor(Window::Dtmf), "Text_tx_Encode_0"},
        {false, Window::Two_Tone, editor(Window::Two_Tone), "TabStrip1"},
        {false, Window::Five_Tone, editor(Window::Five_Tone), "TabStrip1"},
        {false, Window::FM, editor(Window::FM), "MSF_Chann"},
        {false, Window::Alignment, editor(Window::Alignment), "Text_Freq_L_0"},
        {false, Window::Read_Radio, [this] { Choose("Prog_read"); }, "Command_read"},
        {false, Window::Write_Radio, [this] { Choose("Prog_write"); }, "Command_write"},
        {false, Window::Port_Setup, [this] { Choose("proc_setup"); }, "Option8"},
        {false, Window::Band_Type,
         [this] { Open(Window::Band_Type, [this] { return new Form_type(Main->Lent()); }); }, "Combo_type"},
        {false, Window::About, [this] { Open(Window::About, [this] { return new frmAbout(Main->Lent()); }); },
         "cmdOk"},
        {false, Window::Open_Data, [this] { Choose("File_Open"); }, "Text1"},
        {false, Window::Save_Data, [this] { Choose("File_saveas"); }, "Text1"},
        {false, Window::Open_Options, file_dialog(Window::Open_Options, Form_open_menu), "Dir1"},
        {false, Window::Save_Options, file_dialog(Window::Save_Options, Form_save_menu), "Dir1"},
        {false, Window::Open_Signalling, file_dialog(Window::Open_Signalling, Form_open_sig), "Dir1"},
        {false, Window::Save_Signalling, file_dialog(Window::Save_Signalling, Form_save_sig), "Dir1"},
        {false, Window::Open_Alignment, file_dialog(Window::Open_Alignment, Form_open_adj), "Text1"},
        {false, Window::Save_Alignment, file_dialog(Window::Save_Alignment, Form_save_adj), "Text1"},
        {true, Window::Options, editor(Window::Options), "Text_Freq_a"},
        {true, Window::Alignment, editor(Window::Alignment), "TabStrip1"},
    };
    bool started_standard = false;
    Start();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.window + std::string(test.standard ? " (standard)" : ""));
        if (test.standard && !std::exchange(started_standard, true))
            Start(Standard_Edition());
        test.open();
        Use(test.window);
        ASSERT_TRUE(Is_Open(test.window));
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(Focus_Name(), QString(test.focused));
        EXPECT_TRUE(Windows().Find(test.window)->isAncestorOf(QApplication::focusWidget()));

        const QStringList forward = Cycle(Qt::Key_Tab);
        QStringList reversed(forward.rbegin(), forward.rend() - 1);
        reversed.prepend(forward.first());
        EXPECT_GE(forward.size(), 2);
        EXPECT_EQ(Cycle(Qt::Key_Backtab), reversed);
        Windows().Unload(Windows().Names());
        Settle();
        EXPECT_EQ(Messages(), Said{});
    }
}

// F10, or Alt alone, puts the menu bar under the keyboard on its first menu, from which the arrows and
// Enter open a window, and Escape goes back. Alt pressed along with another key is no such request.
TEST_F(Keyboard, F10_Or_Alt_Alone_Opens_The_Menu_Bar) {
    const struct {
        const char* keys;
        std::function<void()> press;
        bool opens;
    } cases[] = {
        {"F10", [this] { Press(Qt::Key_F10); }, true},
        {"Alt",
         [] {
             QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt);
             QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
         },
         true},
        {"Alt with D",
         [] {
             QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
             QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
         },
         false},
    };
    Start();
    const QMenuBar& bar = *Main->menuBar();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.keys);
        Open(Window::Channels);
        test.press();
        Settle();
        const bool opened = bar.activeAction() != nullptr;
        EXPECT_EQ(opened, test.opens);
        if (opened) {
            EXPECT_EQ(bar.activeAction()->objectName(), "File");
            for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) {
                QWidget* popup = QApplication::activePopupWidget();
                QTest::keyClick(popup ? popup : QApplication::focusWidget(), key);
                Settle();
            }
            EXPECT_TRUE(Is_Open(Window::Open_Data));
        }
        Windows().Unload(Windows().Names());
        Settle();
    }

    // Escape leaves the bar and gives the keyboard back to the control.
    Open(Window::Channels);
    Press(Qt::Key_F10);
    Press(Qt::Key_Escape);
    EXPECT_EQ(bar.activeAction(), nullptr);
    EXPECT_EQ(Focus_Name(), "MSF_Chann");
}

// A window opened from the menu bar by keys frames the button that it opens on, so that the user sees what
// Enter will press without having to Tab first.
TEST_F(Keyboard, A_Window_Opened_From_The_Menu_Bar_Frames_Its_Focused_Button) {
    const struct {
        const char* keys;
        std::function<void()> press;
        int item;  // under Program
        const char* window;
        const char* button;
    } cases[] = {
        {"F10", [this] { Press(Qt::Key_F10); }, 0, Window::Read_Radio, "Command_read"},
        {"Alt",
         [] {
             QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt);
             QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
         },
         1, Window::Write_Radio, "Command_write"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.keys);
        Start();
        Open(Window::Channels);
        test.press();
        Settle();
        for (int menu = 0; menu < 6; ++menu)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        for (int item = 0; item < test.item; ++item)
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
        Main->activateWindow();  // which the offscreen screen leaves to us once the menu has gone
        Settle();
        Use(test.window);
        ASSERT_EQ(Focus_Name(), test.button);
        QStyleOptionButton drawn;
        drawn.initFrom(&Find(test.button));
        EXPECT_TRUE(drawn.state & QStyle::State_HasFocus);
        EXPECT_TRUE(drawn.state & QStyle::State_KeyboardFocusChange);
    }
}

// Enter on a focused button presses it, in an editor and in a window of its own, and pressing it once is
// what a held key does.
TEST_F(Keyboard, Enter_Presses_The_Focused_Button_Once) {
    const struct {
        const char* window;
        std::function<void()> open;
        const char* button;
    } cases[] = {
        {Window::FM, [this] { Open(Window::FM); }, "Command_close"},
        {Window::Port_Setup, [this] { Choose("proc_setup"); }, "Command1"},
        {Window::Open_Data, [this] { Choose("File_Open"); }, "Command_close"},
    };
    Start();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.window);
        test.open();
        Use(test.window);
        Find(test.button).setFocus();
        Press(Qt::Key_Return);
        EXPECT_FALSE(Is_Open(test.window));
    }

    Choose("Prog_read");
    Use(Window::Read_Radio);
    Find("Command_read").setFocus();
    Send(QEvent::KeyPress, Qt::Key_Enter);
    Send(QEvent::KeyPress, Qt::Key_Enter, {}, /*held=*/true);
    EXPECT_EQ(Text_Of("Label_tr_count"), "Connecting with transceiver. ");
    EXPECT_EQ(Messages(), Said{});
    Click("Command_Cancel");
    Wait();
    Messages();
}

// Enter on a grid opens the editor of its current cell as a click on the cell does, in every grid, so that
// the keyboard alone moves to a cell, types into it and stores what was typed.
TEST_F(Keyboard, Enter_Opens_The_Current_Cell_Of_Every_Grid) {
    const struct {
        const char* window;
        int tabs;  // from the control that the window opens on
        int column;
        const char* editor;
        const char* typed;  // and stored by Tab; a list is only opened
        const char* shown;
    } cases[] = {
        {Window::Channels, 0, Column::Rx_Freq, "Text_Edit", "145", "145.00000"},
        {Window::FM, 0, 1, "Text_Edit", "100", "100.00000"},
        {Window::Two_Tone, 1, 2, "Text_Encode", "1000", "1000.0"},
        {Window::Five_Tone, 1, 1, "Combo_edit", "", "100"},
    };
    Start();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.window);
        Open(test.window);
        for (int tab = 0; tab < test.tabs; ++tab)
            Press(Qt::Key_Tab);
        auto& grid = Find<Grid>(Focus_Name());
        QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
        for (int column = 0; column < test.column; ++column)
            Press(Qt::Key_Right);
        Press(Qt::Key_Return);
        ASSERT_EQ(Focus_Name(), test.editor);
        const QWidget& editor = Find(test.editor);
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(editor.geometry(), grid.visualRect(grid.model()->index(0, test.column)));
        if (*test.typed) {
            Keys(test.typed);
            Press(Qt::Key_Tab);
        }
        EXPECT_EQ(grid.item(0, test.column)->text(), test.shown);
        EXPECT_EQ(Messages(), Said{});
        Windows().Unload(Windows().Names());
        Settle();
    }
}

}  // namespace
}  // namespace zarvo
