/*
 * Runs the standard edition where it differs from the premium one. Its alignment has no visible
 * menu item, and row 236 of the image starts as zeros. A message in that row has no text box here,
 * so it has to pass from file to image to radio unseen.
 */
#include <QAction>

#include "app/files/number_file.h"
#include "tests/support/app_test.h"

namespace zarvo {
namespace {

using Standard = App_Test;

TEST_F(Standard, Starts_On_The_Channels_With_No_Way_To_The_Alignment) {
    Launch(Standard_Edition());
    EXPECT_EQ(Main->windowTitle(), "Zarvo 双段车载电台编程软件");
    EXPECT_EQ(Windows().Names(), QStringList{"frm_chann"});
    EXPECT_EQ(Edata[236], Row{});

    Choose("Language_eng");
    EXPECT_EQ(Main->windowTitle(), "Zarvo Series Program Software.");
    EXPECT_FALSE(Item("frm_adj").isVisible() || Item("frm_adj").isEnabled());
}

TEST_F(Standard, Carries_A_Power_On_Message_From_A_File_To_The_Radio_Untouched) {
    Shared_State premium;
    Factory_Default(premium, Pon_Msg::Present);
    Pon_Msg_Store(premium.Edata, 0, "A B");
    ASSERT_FALSE(File_Write("premium.dat", File_Form::Dat_File, premium.Edata));

    Start(Standard_Edition());
    Open(Window::Options);
    EXPECT_FALSE(Main->findChild<QWidget*>("Text_PON_MSG_U"));
    Click("Command_open");
    Confirm_File(Window::Open_Data, "premium.dat");
    Messages();
    Pick("Combo_PonMsg", "MSG");
    // The defaults must leave row 236 as the file brought it, though they come after the load.
    Click("Command_def");

    Choose("write");
    Use(Window::Write_Radio);
    Click("Command_write");
    Wait();
    Messages();
    EXPECT_EQ(Cable.Radio.Memory[236], premium.Edata[236]);
}

}  // namespace
}  // namespace zarvo
