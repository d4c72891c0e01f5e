// The VFO frames under the limits that a radio may report.

#include "app/files/number_file.h"
#include "editors/options/vfo_entry.h"
#include "tests/support/app_test.h"

namespace zarvo {
namespace {

class Vfo_Frames : public App_Test {
protected:
    Vfo_Frames() { Start(); }
};

// How the frequencies reach the frames.
enum class Road {
    Factory,  // the editor opens on the factory image
    File,     // a file brings them in while the editor is open
    Typed,    // the user types them and leaves each box
    Picked,   // the user picks a band in each frame
    Read,     // the editor reads them from a radio that reports these limits itself
};

// What reaches one frame, as frequency digits, a typed text or a band; then its range and frequency.
struct Frame_Case {
    const char* entry;
    QString range, frequency;
};

constexpr Band_Limits Low_A{66, 88, 400, 470};
constexpr Band_Limits Cross{400, 471, 130, 179};
constexpr Band_Limits None{0, 0, 0, 0};
const Said Refused{"操作提示|当前工作频率超出范围 ！"};

// Whatever reaches a frame comes to rest inside a band that the radio has, shown with that band's limits,
// and a frequency that lies inside one of the radio's bands is kept as it came.
TEST_F(Vfo_Frames, Come_To_Rest_Inside_A_Band_That_The_Radio_Has) {
    using enum Road;
    const struct {
        Band_Limits limits;
        Road road;
        Frame_Case a, b;
        Said said;
    } cases[] = {
        // clang-format off
        {Band_Lim[0], Factory, {"", "130 - 179.9950", "136.02500"}, {"", "400 - 520.9950", "470.62500"}},
        {Band_Lim[3], Factory, {"", "400 - 471.9950", "400.02500"}, {"", "400 - 471.9950", "470.62500"}},
        {Band_Lim[4], Factory, {"", "450 - 521.9950", "450.02500"}, {"", "450 - 521.9950", "470.62500"}},
        {Band_Lim[5], Factory, {"", "100 - 701.9950", "136.02500"}, {"", "100 - 701.9950", "470.62500"}},
        {Band_Lim[6], Factory, {"", "66 - 89.9950",   "066.02500"}, {"", "66 - 89.9950",   "066.02500"}},
        // A radio without a band leaves nothing to fit a frequency into.
        {None,        Factory, {"", "",               "136.02500"}, {"", "",               "470.62500"}},

        {Band_Lim[3], File, {"4 0 1 5 0 0 0 0", "400 - 471.9950", "401.50000"},
                            {"4 7 1 0 0 0 0 0", "400 - 471.9950", "471.00000"}},
        {Band_Lim[3], File, {"1 4 5 0 0 0 0 0", "400 - 471.9950", "400.02500"},
                            {"0 0 0 0 2 5 0 0", "400 - 471.9950", "400.02500"}},
        {Band_Lim[0], File, {"1 9 9 0 0 0 0 0", "130 - 179.9950", "130.02500"},
                            {"3 0 0 0 0 0 0 0", "400 - 520.9950", "400.02500"}},
        {Low_A,       File, {"0 7 0 0 0 0 0 0", "66 - 88.9950",   "070.00000"},
                            {"4 4 0 0 0 0 0 0", "400 - 470.9950", "440.00000"}},
        {Cross,       File, {"1 4 5 0 0 0 0 0", "130 - 179.9950", "145.00000"},
                            {"4 5 0 0 0 0 0 0", "400 - 471.9950", "450.00000"}},
        {Cross,       File, {"1 9 9 0 0 0 0 0", "130 - 179.9950", "130.02500"},
                            {"2 0 0 0 0 0 0 0", "400 - 471.9950", "400.02500"}},
        {None,        File, {"1 4 5 0 0 0 0 0", "",               "145.00000"},
                            {"4 5 0 0 0 0 0 0", "",               "450.00000"}},

        {Band_Lim[3], Typed, {"420.5", "400 - 471.9950", "420.50000"},
                             {"145",   "400 - 471.9950", "400.02500"}, Refused},
        {Band_Lim[3], Typed, {"472",   "400 - 471.9950", "470.62500"},
                             {"471",   "400 - 471.9950", "471.00000"}, Refused},
        {Cross,       Typed, {"150",   "130 - 179.9950", "150.00000"},
                             {"150",   "400 - 471.9950", "400.02500"}, Refused},
        {None,        Typed, {"145",   "",               "136.02500"},
                             {"",      "",               "470.62500"}, Refused},
        // The radio stores three MHz digits, whatever its limits.
        {{400, 1200, 0, 0}, Typed, {"1200", "400 - 999.9950", "998.62500"},
                                   {"",     "400 - 999.9950", "470.62500"}, Refused},

        {Band_Lim[0], Picked, {"UHF", "400 - 520.9950", "400.02500"}, {"VHF", "130 - 179.9950", "130.02500"}},
        {Band_Lim[3], Picked, {"UHF", "400 - 471.9950", "400.02500"}, {"UHF", "400 - 471.9950", "470.62500"}},
        {Cross,       Picked, {"VHF", "400 - 471.9950", "400.02500"}, {"UHF", "130 - 179.9950", "130.02500"}},

        {Band_Lim[3], Read, {"1 3 6 0 2 5 0 0", "400 - 471.9950", "400.02500"},
                            {"4 0 1 5 0 0 0 0", "400 - 471.9950", "401.50000"},
                            {"Operate Prompt|Complete reading the data from transceiver."}},
        // clang-format on
    };
    const Image factory = Edata;
    for (const auto& test : cases) {
        const std::string name = std::to_string(test.limits.Vhf_Min) + '/' +
                                 std::to_string(test.limits.Uhf_Min) + ", road " +
                                 std::to_string(static_cast<int>(test.road)) + ", " + test.a.entry;
        Edata = factory;
        State.Limits = test.limits;
        Cable.Radio.Limits = test.limits;
        const auto put = [&](Image& image) {
            std::ranges::copy(Hex(test.a.entry), image[240].begin());
            std::ranges::copy(Hex(test.b.entry), image[242].begin());
        };

        Open(Window::Options);
        if (test.road == File) {
            Image file = factory;
            put(file);
            ASSERT_FALSE(File_Write("vfo.dat", File_Form::Dat_File, file));
            Click("Command_open");
            Confirm_File(Window::Open_Data, "vfo.dat");
            EXPECT_EQ(Messages(), Said{"Operate prompt|Succeed fold the parameter from file."});
            Use(Window::Options);
        }
        if (test.road == Read) {
            put(Cable.Radio.Memory);
            Click("Command_read");
            Wait();
        }
        Said said = Messages();
        for (const auto& [frame, entry] : {std::pair{"a", test.a.entry}, {"b", test.b.entry}}) {
            if (test.road == Typed && *entry) {
                Type(QString("Text_Freq_") + frame, entry);
                Click("Text_PttId_End");
            }
            if (test.road == Picked)
                Pick(QString("Combo_Band_") + QChar(frame[0]).toUpper(), entry);
            said += Messages();
        }
        EXPECT_EQ(said, test.said) << name;

        for (const auto& [frame, row, expected] : {std::tuple{'A', 240, test.a}, {'B', 242, test.b}}) {
            EXPECT_EQ(Text_Of(QString("Text_Range_") + frame), expected.range) << name << ' ' << frame;
            EXPECT_EQ(Text_Of(QString("Text_Freq_") + QChar(frame).toLower()), expected.frequency)
                << name << ' ' << frame;
            EXPECT_EQ(Vfo_Freq_Text(Edata[row]), expected.frequency) << name << ' ' << frame;
        }

        if (test.road == Read) {
            // The radio gets back what the frames show.
            Click("Command_write");
            Wait();
            EXPECT_EQ(Messages(),
                      Said{"Operate Prompt|Complete writing optional parameters to the transceiver."});
            EXPECT_EQ(Vfo_Freq_Text(Cable.Radio.Memory[240]), test.a.frequency);
            EXPECT_EQ(Vfo_Freq_Text(Cable.Radio.Memory[242]), test.b.frequency);
        }

        // At rest: drawing again changes nothing.
        Mark();
        Reactivate();
        EXPECT_EQ(Since_Mark(), Changes{}) << name;
        Click("Command_close");
        Messages();
    }
}

// Another window's exchange identifies a radio of one band: the open option editor shows that band's
// limits at once, and its frequencies inside them, without waiting to be drawn again.
TEST_F(Vfo_Frames, Show_The_Limits_Of_A_Radio_Identified_While_They_Are_Open) {
    Open(Window::Options);
    EXPECT_EQ(Text_Of("Text_Range_A"), "130 - 179.9950");
    Cable.Radio.Limits = Band_Lim[3];
    Open(Window::Dtmf);
    Click("Command_read");
    Wait();
    Messages();

    Use(Window::Options);
    EXPECT_EQ(Text_Of("Text_Range_A") + " " + Text_Of("Text_Freq_a"), "400 - 471.9950 400.02500");
    EXPECT_EQ(Text_Of("Text_Range_B") + " " + Text_Of("Text_Freq_b"), "400 - 471.9950 470.62500");
    EXPECT_EQ(Vfo_Freq_Text(Edata[240]), "400.02500");
}

// The user types a frequency before the radio has answered at the start. The radio has one band, and the
// frequency lies inside it: once the limits come, the frame shows them, and the entry is taken.
TEST_F(Vfo_Frames, A_Frequency_Typed_Before_The_Radio_Is_Identified_Meets_The_Limits_Shown) {
    const struct {
        Band_Limits limits;
        const char* typed;
        QString range, frequency;
        Said said;
    } cases[] = {
        {Band_Lim[3], "450", "400 - 471.9950", "450.00000", {}},
        {Band_Lim[3], "475", "400 - 471.9950", "470.62500", Refused},
        {Cross, "450", "130 - 179.9950", "178.62500", Refused},
    };
    for (const auto& test : cases) {
        Main.reset();
        State.Limits = Band_Lim[0];
        Cable.Radio.Limits = test.limits;
        Launch();
        Use(Window::Options);
        Type("Text_Freq_b", test.typed);
        Wait(2s);
        EXPECT_EQ(Text_Of("Text_Range_B"), test.range) << test.typed;
        Click("Text_Freq_a");
        EXPECT_EQ(Messages(), test.said) << test.typed;
        EXPECT_EQ(Vfo_Freq_Text(Edata[242]), test.frequency) << test.typed;
        EXPECT_EQ(Text_Of("Text_Range_B") + " " + Text_Of("Text_Freq_b"), test.range + " " + test.frequency);
    }
}

// The option editor's own exchange identifies a radio of one band. A read draws what it brought; a write
// that the radio cannot take, or a read that brings nothing, still shows that band's limits, which every
// leave now uses.
TEST_F(Vfo_Frames, Show_The_Limits_Of_A_Radio_That_Their_Own_Exchange_Identified) {
    const struct {
        const char* command;
        std::function<void(int, Packet&)> tamper;
        Band_Limits limits;
        QString said, a, b;
    } cases[] = {
        {"Command_write",
         {},
         Band_Lim[3],
         Refused.front(),
         "400 - 471.9950 400.02500",
         "400 - 471.9950 470.62500"},
        {"Command_read", [](int number, Packet& reply) { number > 0 ? reply.clear() : void(); }, Band_Lim[4],
         "Operate prompt|Fail connect with transceiver.", "450 - 521.9950 450.02500",
         "450 - 521.9950 470.62500"},
    };
    Open(Window::Options);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.command);
        Cable.Radio.Limits = test.limits;
        Cable.Answers = 0;
        Cable.Tamper = test.tamper;
        Click(test.command);
        Wait();
        EXPECT_EQ(Messages(), Said{test.said});
        EXPECT_EQ(Text_Of("Text_Range_A") + " " + Text_Of("Text_Freq_a"), test.a);
        EXPECT_EQ(Text_Of("Text_Range_B") + " " + Text_Of("Text_Freq_b"), test.b);
    }
}

// The radio was swapped for one with other bands, and the option editor writes to it. As soon as the write
// has identified it, the frame shows the band that its leave now checks a typed frequency against; the
// radio gets what the write took.
TEST_F(Vfo_Frames, Show_The_Limits_That_A_Typed_Frequency_Meets_While_Their_Own_Write_Runs) {
    State.Limits = Band_Lim[3];
    Open(Window::Options);
    EXPECT_EQ(Text_Of("Text_Range_A") + " " + Text_Of("Text_Freq_a"), "400 - 471.9950 400.02500");
    Cable.Radio.Limits = Band_Lim[0];
    Click("Command_write");
    Wait(100ms);
    ASSERT_TRUE(Cable.Is_Open());
    EXPECT_EQ(Text_Of("Combo_Band_A") + " " + Text_Of("Text_Range_A"), "UHF 400 - 520.9950");

    Type("Text_Freq_a", "450");
    Click("Text_PttId_End");
    EXPECT_EQ(Messages(), Said{});
    Wait();
    EXPECT_EQ(Messages(), Said{"Operate Prompt|Complete writing optional parameters to the transceiver."});
    EXPECT_EQ(Vfo_Freq_Text(Edata[240]), "450.00000");
    EXPECT_EQ(Vfo_Freq_Text(Cable.Radio.Memory[240]), "400.02500");
}

}  // namespace
}  // namespace zarvo
