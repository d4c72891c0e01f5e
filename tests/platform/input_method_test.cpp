#include "editors/channels/channel_columns.h"
#include "tests/support/app_test.h"

namespace zarvo {
namespace {

using Input_Method = App_Test;

// Wide digits and Chinese come from an input method in one piece; each box lets through what it
// would let through if the same characters had been typed one by one.
TEST_F(Input_Method, Commits_Pass_The_Same_Filters_As_Keys) {
    const struct {
        const char* window;
        int tab;  // -1 for none
        Action reach;
        const char* committed;
        const char* shown;
    } cases[] = {
        {Window::Dtmf, -1, [this] { Type("Text_tx_Encode_0", ""); }, "20202１ｘ中9", "202029"},
        {Window::Two_Tone, 1, [this] { Type("Text_A", ""); }, "1981.0千ab", "1981.0"},
        {Window::Two_Tone, 0, [this] { Type("MSF_Encode", 2, 1, ""); }, "１5中00.5", "500.5"},
        {Window::Options, -1, [this] { Type("Text_Freq_a", ""); }, "．1４45.５中25", "145.25"},
        {Window::Five_Tone, 1, [this] { Type("MSF_Encode", 3, 1, ""); }, "ａ1中B２c9g0", "1Bc90"},
        {Window::Channels, -1, [this] { Click("MSF_Chann", 0, Column::Rx_Tone); }, "６7.５中ｄd", "7.D"},
    };
    Start();
    for (const auto& test : cases) {
        Open(test.window);
        if (test.tab >= 0)
            Click_Tab(test.tab);
        test.reach();
        Commit(test.committed);
        EXPECT_EQ(Text_Of(Focus_Name()), test.shown) << test.window << " " << Focus_Name().toStdString();
        Windows().Unload(Windows().Names());
        EXPECT_EQ(Messages(), Said{}) << test.window;
    }
}

}  // namespace
}  // namespace zarvo
