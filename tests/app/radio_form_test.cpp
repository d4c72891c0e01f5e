// What a write sends to the radio that it reaches, which may not be the one identified before it.

#include "model/channels.h"
#include "model/options.h"
#include "tests/support/app_test.h"

namespace zarvo {
namespace {

struct Window_Sending {
    const char* window;
    const char* item;  // of the main window's that opens it, or none for an editor
    std::vector<Region> sent;
    bool channels, frames;  // among them
};

class Writes : public App_Test {
protected:
    // After a write that began with `taken` to a radio that held `held` and reports `identified`.
    void Expect_Radio_Holds_Held_Or_Taken(const Window_Sending& window, bool refused, Image& held,
                                          Image& taken, const Band_Limits& identified) {
        for (const Region& region : window.sent) {
            ASSERT_NE(Changed(region.Of(taken), region.Of(held)), Changes{});
            EXPECT_EQ(Changed(region.Of(refused ? held : taken), region.Of(Cable.Radio.Memory)), Changes{});
        }
        if (refused) {
            EXPECT_EQ(Cable.Sent.size(), 1);  // Prog_Head alone
            EXPECT_EQ(Text_Of("Label_tr_count"), "");
            return;
        }
        EXPECT_EQ(Since_Mark(), Changes{});
        if (window.channels) {
            EXPECT_EQ(Chann_Band_Check(Cable.Radio.Memory, identified), std::nullopt);
        }
        for (int frame = 0; window.frames && frame < Vfo_Count; ++frame)
            EXPECT_TRUE(Vfo_Is_In_Band(Cable.Radio.Memory[Vfo_Tuning_Row(frame)], identified));
    }
};

const QString Options_Done = "Operate Prompt|Complete writing optional parameters to the transceiver.";
const QString Data_Done = "Operate prompt|Complete writing the data to transceiver.";
const QString Vfo_Refused = "操作提示|当前工作频率超出范围 ！";
QString Channel_Refused(int channel) {
    return QString(
               "Operate prompt|Channel %1that Receiving or transmitting frequency  out of frequency "
               "limitation range ")
        .arg(channel);
}

// Channels 3 and 5 of the factory's, 400.025 and 436.5 MHz, and the frames at 400.025 and 470.625.
void Keep_Uhf_Only(Image& image) {
    for (int channel = 0; channel < Chann_Count; ++channel)
        if (channel != 3 && channel != 5)
            Erase(Chann_Rec(image, channel));
    std::ranges::copy(Hex("4 0 0 0 2 5 0 0"), image[Vfo_Tuning_Row(0)].begin());
}

// The radio on the cable is swapped after the identification, then a window writes to it. The write checks
// what it sends against the limits that its own identification brought: the radio then holds what it
// held, or exactly what the write took, never a frequency outside its bands, and the image stays as it
// was unless the write stopped.
TEST_F(Writes, Send_Nothing_That_The_Radio_They_Reach_Cannot_Tune_To) {
    constexpr Band_Limits Up_To_450{400, 450, 0, 0};
    const Window_Sending windows[] = {
        {Window::Options, nullptr, {Opt_Block}, false, true},
        {Window::Channels, nullptr, {Chann_Block, Chann_Name_Block}, true, false},
        {Window::Write_Radio, "write", {{.first = 0, .count = 784}}, true, true},
    };
    const struct {
        Band_Limits before, identified;
        bool uhf_only;  // or the factory image
        QString options, channels, whole_radio;
    } cases[] = {
        {Band_Lim[0], Band_Lim[0], false, Options_Done, Data_Done, Data_Done},
        {Band_Lim[0], Band_Lim[3], false, Vfo_Refused, Channel_Refused(0), Channel_Refused(0)},
        {Band_Lim[0], Band_Lim[6], false, Vfo_Refused, Channel_Refused(0), Channel_Refused(0)},
        {Band_Lim[3], Band_Lim[3], true, Options_Done, Data_Done, Data_Done},
        {Band_Lim[3], Band_Lim[0], true, Options_Done, Data_Done, Data_Done},
        {Band_Lim[3], Band_Lim[6], true, Vfo_Refused, Channel_Refused(3), Channel_Refused(3)},
        // The channel editor does not send the frames.
        {Band_Lim[3], Up_To_450, true, Vfo_Refused, Data_Done, Vfo_Refused},
    };
    for (const auto& test : cases) {
        for (const auto& window : windows) {
            SCOPED_TRACE(std::string(window.window) + " from " + std::to_string(test.before.Vhf_Min) +
                         " to " + std::to_string(test.identified.Vhf_Min) + '-' +
                         std::to_string(test.identified.Vhf_Max));
            Main.reset();
            State = {};
            Cable.Radio = {};
            Start();
            State.Limits = test.before;
            if (test.uhf_only)
                Keep_Uhf_Only(Edata);
            if (window.item) {
                Choose(window.item);
                Use(window.window);
            } else {
                Open(window.window);
            }
            Mark();
            for (const Region& region : window.sent)
                Fill_Randomly(region.Of(Cable.Radio.Memory), 7);
            Image held = Cable.Radio.Memory;
            Cable.Radio.Limits = test.identified;
            Cable.Sent.clear();

            Click("Command_write");
            Image taken = Edata;
            Wait();
            const QString said = window.item                        ? test.whole_radio
                                 : window.window == Window::Options ? test.options
                                                                    : test.channels;
            EXPECT_EQ(Messages(), Said{said});
            const bool refused = said != Options_Done && said != Data_Done;
            Expect_Radio_Holds_Held_Or_Taken(window, refused, held, taken, test.identified);
        }
    }
}

}  // namespace
}  // namespace zarvo
