// What all editors share, each with the differences that are its own.

#include <QApplication>
#include <QProgressBar>

#include "app/data_dialogs.h"
#include "editors/options/option_files.h"
#include "editors/options/vfo_entry.h"
#include "model/alignment.h"
#include "model/characters.h"
#include "model/dtmf.h"
#include "model/radio_model.h"
#include "model/tone2.h"
#include "platform/qt_strings.h"
#include "tests/support/app_test.h"

namespace zarvo {
namespace {

using Editor_Frame = App_Test;

// The two texts differ only in the blank before the last comma. Expectations compare whole
// strings, so which one a window uses is part of the check: Channels and FM say the spaced one for
// their Close button and the other when the window itself is closed.
const QString Do_Not_Close = "Operate prompt|Read-write operating，don't close the window.,";
const QString Do_Not_Close_Spaced = "Operate prompt|Read-write operating，don't close the window. ,";

// Regions count in rows of the image. In the cases below last_read is a quarter of the rows read
// plus one: 16 rows give "5", 32 give "9" and 48 give "13". final_percent is where the bar rests
// after a write, short of the 100 that a read ends on.
struct Region_Case {
    const char* editor;
    Region read;
    Region written;
    QString last_read, read_label, last_written, written_message, written_label;
    int final_percent;
    // Rows of codes that every redraw closes up, so that a mark which is no code is dropped.
    std::vector<int> closed_up{};
};

// Five_Tone is the case whose two regions differ: it reads rows 576 to 607 but writes 512 to 607,
// so both need an expectation of their own.
const Region_Case Regions[] = {
    {Window::Options,
     {224, 32},
     {224, 32},
     "9",
     "Read optional parameters in gear. ",
     "31",
     "Complete writing optional parameters to the transceiver.",
     "Complete writing optional parameters ",
     96,
     {237, 238, 239}},
    {Window::Dtmf,
     {656, 32},
     {656, 32},
     "9",
     "Read DTMF Signal parameters in gear. ",
     "31",
     "Complete writing DTMF Signal parameters to the transceiver.",
     "Complete writing DTMF Signal parameters ",
     96},
    {Window::Two_Tone,
     {720, 48},
     {720, 48},
     "13",
     "Read Signal parameters in gear. ",
     "46",
     "Complete writing Signal parameters to the transceiver.",
     "Complete writing Signal parameters ",
     97},
    {Window::Five_Tone,
     {576, 32},
     {512, 96},
     "9",
     "Read Signal parameters in gear. ",
     "94",
     "Complete writing Signal parameters to the transceiver.",
     "Complete writing Signal parameters ",
     98},
    {Window::FM,
     {768, 16},
     {768, 16},
     "5",
     "Read FM Radio parameters in gear. ",
     "15",
     "Complete writing Signal parameters to the transceiver.",
     "Complete writing Signal parameters ",
     93},
};

// The last byte of every row, which drawing leaves alone in all these regions.
void Stamp(Image& image, Byte mark) {
    for (Row& row : image)
        row.back() = mark;
}

std::vector<int> Rows_Stamped(const Image& image, Byte mark) {
    std::vector<int> rows;
    for (int row = 0; row < Image_Rows; ++row)
        if (image[row].back() == mark)
            rows.push_back(row);
    return rows;
}

std::vector<int> Rows_Of(Region region) {
    std::vector<int> rows(region.count);
    std::iota(rows.begin(), rows.end(), region.first);
    return rows;
}

// Two marks tell the sides apart. The image starts with 100 and the radio with 200, so after the
// read the 200s in the image are the rows that came over the cable. For the write the image is
// stamped 100 again, and the 100s in the radio are the rows that went out. Both are stamped anew
// for each editor, since the one before left its marks behind.
TEST_F(Editor_Frame, Each_Editor_Exchanges_Its_Own_Region_And_Nothing_Else) {
    Start();
    for (const Region_Case& test : Regions) {
        SCOPED_TRACE(test.editor);
        Open(test.editor);
        auto& bar = Find<QProgressBar>("ProgressBar1");
        EXPECT_FALSE(bar.isVisible());

        Stamp(Edata, 100);
        Stamp(Cable.Radio.Memory, 200);
        QString label_before_last_reply;
        // Each call overwrites the text, so what remains is the label as it stood at the last
        // call, before the closing label replaced it. The handler refers to a local of this pass,
        // so the next pass must set a new one before it starts an exchange.
        Cable.Tamper = [&](int, Packet&) { label_before_last_reply = Text_Of("Label_tr_count"); };
        Click("Command_read");
        Wait();
        std::vector<int> kept = Rows_Of(test.read);
        std::erase_if(kept, [&](int row) { return std::ranges::count(test.closed_up, row) > 0; });
        EXPECT_EQ(Rows_Stamped(Edata, 200), kept);
        for (const int row : test.closed_up) {
            Row codes = Cable.Radio.Memory[row];
            codes.back() = Erased;
            EXPECT_EQ(Edata[row], codes) << row;
        }
        EXPECT_EQ(label_before_last_reply, "Reading " + test.last_read + " Data Block");
        EXPECT_EQ(Text_Of("Label_tr_count"), test.read_label);
        EXPECT_TRUE(bar.isVisible() && bar.value() == 100);
        EXPECT_EQ(Messages(), Said{"Operate Prompt|Complete reading the data from transceiver."});

        // This has to follow the last redraw of the read. Another redraw would drop the mark from
        // the closed-up rows, and they would then be missing from the written rows expected below.
        Stamp(Edata, 100);
        Click("Command_write");
        Wait();
        EXPECT_EQ(Rows_Stamped(Cable.Radio.Memory, 100), Rows_Of(test.written));
        // The label is read on both sides of Messages because that call also closes the box. After
        // a write the progress text stays until then and gives way to the final label; after a
        // read the final label is there already.
        EXPECT_EQ(Text_Of("Label_tr_count"), "Writing  " + test.last_written + "  Data Block");
        EXPECT_EQ(Messages(), Said{"Operate Prompt|" + test.written_message});
        EXPECT_EQ(Text_Of("Label_tr_count"), test.written_label);
        EXPECT_EQ(bar.value(), test.final_percent);
        Click("Command_close");
    }
}

TEST_F(Editor_Frame, Guards_During_An_Exchange) {
    // The five expectations are independent of each other. An empty default_button means that
    // Command_def says nothing during a read. close_box is the message on closing the window by
    // its frame, and stays tells whether that was refused: Channels and FM warn and close all the
    // same, while Two_Tone, Five_Tone and Alignment close without a word.
    const struct {
        const char* editor;
        Said default_button;
        QString close_button;
        Said close_box;
        bool stays;
    } cases[] = {
        {Window::Channels, {}, Do_Not_Close_Spaced, {Do_Not_Close}, false},
        {Window::FM, {}, Do_Not_Close_Spaced, {Do_Not_Close}, false},
        {Window::Options, Said_Busy, Do_Not_Close, {Do_Not_Close}, true},
        {Window::Dtmf, Said_Busy, Said_Busy[0], {Do_Not_Close}, true},
        {Window::Two_Tone, Said_Busy, Said_Busy[0], {}, false},
        {Window::Five_Tone, Said_Busy, Said_Busy[0], {}, false},
        {Window::Alignment, Said_Busy, Do_Not_Close, {}, false},
    };
    Start();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.editor);
        Open(test.editor);
        Click("Command_read");
        for (const char* button : {"Command_read", "Command_write", "Command_open", "Command_save"}) {
            Click(button);
            EXPECT_EQ(Messages(), Said_Busy) << button;
        }
        Click("Command_def");
        EXPECT_EQ(Messages(), test.default_button);
        Click("Command_close");
        EXPECT_EQ(Messages(), Said{test.close_button});

        Windows().Find(test.editor)->parentWidget()->close();
        Settle();
        EXPECT_EQ(Messages(), test.close_box);
        EXPECT_EQ(Is_Open(test.editor), test.stays);
        EXPECT_EQ(Cable.Is_Open(), test.stays);
        Wait();
        Messages();
        Windows().Unload({test.editor});
    }
}

TEST_F(Editor_Frame, A_Refusal_Stops_The_Exit_And_A_Warning_Only_Delays_It) {
    Start();
    Open(Window::Options);
    Click("Command_read");
    Choose("Menu_Exit");
    EXPECT_EQ(Messages(), Said{Do_Not_Close});
    EXPECT_TRUE(Main->isVisible());
    Wait();
    Messages();

    Open(Window::Channels);
    Click("Command_read");
    Choose("File_exit");
    // The warning is still up here, and the program waits for it. Messages closes it and the exit
    // goes on, so the two visibility checks must stand on either side of that call.
    EXPECT_TRUE(Main->isVisible());
    EXPECT_EQ(Messages(), Said{Do_Not_Close});
    EXPECT_FALSE(Main->isVisible());
}

TEST_F(Editor_Frame, Failures_Are_Told_In_Each_Editors_Own_Way) {
    const Said no_connection{"Operate prompt|Fail connect with transceiver."};
    const QString connecting = "Connecting with transceiver. ";
    const QString fault = "Communication fault.";
    const QString port_open = "Operate Prompt|Communication Port Open Error ！";
    const QString port_setting =
        "Operate prompt|Communication port is error, please setting right communication port . ！";
    // A failure is told after attempts times each: 4 x 4015 ms makes 16060 ms, and 2 x 2515 ms
    // makes 5030 ms for a write from Channels. The fault text goes either to the editor's label or
    // to the status bar, and in the second case the label keeps the connecting text. no_port is
    // the message when there is no port to open.
    const struct {
        const char* editor;
        const char* button;
        std::size_t attempts;
        Duration each;
        Said said;
        QString label, panel, no_port;
    } cases[] = {
        {Window::Dtmf, "Command_write", 4, 4015ms, no_connection, fault, "", port_open},
        {Window::FM, "Command_read", 4, 4015ms, no_connection, fault, "", port_setting},
        {Window::Channels, "Command_read", 4, 2515ms, no_connection, connecting, fault, port_setting},
        {Window::Channels, "Command_write", 2, 2515ms, no_connection, connecting, fault, port_setting},
        {Window::Alignment, "Command_read", 4, 3085ms, {}, connecting, fault, port_open},
    };
    Start();
    Cable.Tamper = Silence;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.editor);
        // Channels and Alignment leave the fault text in panel 2, and the check for silence below
        // reads that panel.
        Main->Lent().status_bar.Clear_Radio();
        Open(test.editor);
        Cable.Ports = {};
        Click(test.button);
        EXPECT_EQ(Messages(), Said{test.no_port});
        EXPECT_EQ(Text_Of("Label_tr_count"), "");

        Cable.Ports = {8};
        Cable.Opened.clear();
        Click(test.button);
        // One millisecond before the end nothing may have been said, and one later everything
        // must. Opened then confirms the number of attempts, as the port is opened once for each.
        Wait(test.attempts * test.each - 1ms);
        EXPECT_EQ(Messages().join("") + Panel(2), "");
        Wait(1ms);
        EXPECT_EQ(Messages(), test.said);
        EXPECT_EQ(Cable.Opened.size(), test.attempts);
        EXPECT_EQ(Text_Of("Label_tr_count"), test.label);
        EXPECT_EQ(Panel(2), test.panel);
        Click("Command_close");
    }
}

// Alignment goes out a byte at a time. A radio that answers the last request before it is out ends the read
// with that request still on its way, and a read started then waits for it before it opens the port. The
// progress line says nothing of a connection that a port has not made, whether the start waited or not.
TEST_F(Editor_Frame, A_Start_That_Waits_Says_Connecting_Only_Once_Its_Port_Has_Opened) {
    // The window that opens first reads the frequency range alone, in one block.
    const Plan plan =
        Read_Plan({Adj_Address + Adj::Range * Row_Bytes, std::span(State.Adj_Data).subspan(Adj::Range, 1)});
    ASSERT_EQ(plan.steps.size(), 1);
    // A copy works out the reply beforehand, so that the radio on the cable sees none of these
    // bytes. It gets the identification first and then the request, and last_reply ends up as what
    // the last byte brought.
    Sim_Radio copy = Cable.Radio;
    for (const Byte byte : Prog_Head)
        copy.Receive(byte);
    Packet last_reply;
    for (const Byte byte : Read_Request(plan.steps[0].address))
        last_reply = copy.Receive(byte);
    ASSERT_EQ(last_reply.size(), Read_Reply_Bytes);

    Start();
    for (const bool waits : {false, true}) {
        SCOPED_TRACE(waits ? "waits" : "at once");
        Open(Window::Alignment);
        Cable.Answers = 0;
        // The request follows the identification, a byte every 10 ms from 15 ms on.
        Cable.Tamper = [&, waits](int number, Packet&) {
            // This puts the reply in the middle of the request: bytes leave at 15 and 25 ms, the
            // reply comes at 30 ms, and the next byte is due at 35 ms.
            if (waits && number == 0)
                Cable.Deliver(last_reply, 30ms);
        };
        Click("Command_read");
        // Steps of 1 ms stop as soon as the message appears. One long wait would let the rest of
        // the request go out, and the waiting pass would no longer differ from the other. Without
        // a message the loop gives up after ten seconds.
        for (int step = 0; step < 10'000 && !QApplication::activeModalWidget(); ++step)
            Wait(1ms);
        EXPECT_EQ(Messages(), Said{"Operate Prompt|Complete reading the data from transceiver."});
        ASSERT_EQ(Cable.Is_Open(), waits);

        Cable.Ports = {};
        Click("Command_read");
        Wait(1s);
        EXPECT_EQ(Messages(), Said{"Operate Prompt|Communication Port Open Error ！"});
        EXPECT_EQ(Text_Of("Label_tr_count"), "Read optional parameters in gear. ");
        Cable.Ports = {8};
        Cable.Tamper = {};
        Click("Command_close");
    }
}

// Both dialogs are open before either editor is. Dtmf takes Save_Options along and leaves
// Save_Data, which goes only when FM closes.
TEST_F(Editor_Frame, Close_Takes_The_Editors_Own_Dialogs_Along) {
    Start();
    Open(Window::Save_Options, Form_save_menu(State));
    Open(Window::Save_Data, Form_save_chann(Main->Lent()));
    Open(Window::Dtmf);
    Click("Command_close");
    EXPECT_EQ(Windows().Names(), QStringList{Window::Save_Data});
    Open(Window::FM);
    Click("Command_close");
    EXPECT_EQ(Windows().Names(), QStringList{});
}

// A read of the editor's own that ends while the user types into one of its boxes leaves the typed
// text in place, and leaving the box stores it over what the radio brought. A box only looked at shows
// the radio's value.
TEST_F(Editor_Frame, A_Read_That_Ends_Under_A_Typed_Box_Keeps_What_Was_Typed) {
    Image& radio = Cable.Radio.Memory;
    // radio_holds plants a value that does not begin with what is typed, and stored reads the same
    // place back after the exchange. Only the beginnings are compared because a stored frequency
    // is longer than the typed one: 450 becomes 450.00000.
    const struct {
        const char* window;
        int tab;  // -1 for none
        const char* box;
        const char* typed;
        const char* left_for;  // the box that the user goes on to
        std::function<void()> radio_holds;
        std::function<QString()> stored;
    } cases[] = {
        {Window::Options, -1, "Text_Freq_b", "450", "Text_Freq_a",
         [&] {
             Vfo_Rec::Of(radio, 1).tuning = Row_With({4, 6, 0, 0, 0, 0, 0, 0}, 0);
         },
         [&] { return Vfo_Freq_Text(Vfo_Rec::Of(Edata, 1).tuning); }},
        {Window::Options, -1, "Text_PttId_Begin", "777", "Text_PttId_End",
         [&] { Dtmf_Store(radio[238], "4444"); }, [&] { return Qt_Text(Dtmf_Text(Edata[238])); }},
        {Window::Dtmf, -1, "Text_XC", "777", "Text_JT", [&] { Dtmf_Store(radio[672], "4444"); },
         [&] { return Qt_Text(Dtmf_Text(Edata[672])); }},
        {Window::Two_Tone, 1, "Text_A", "1500", "Text_B",
         [&] { Tone2::Tone_Hertz(0).Set(Tone2::Tone_Row(radio, 0), 1000); },
         [&] { return QString::number(Tone2::Tone_Hertz(0).Get(Tone2::Tone_Row(Edata, 0))); }},
        {Window::Alignment, -1, "Text_Freq_H_1", "470", "Text_Freq_L_0",
         [&] {
             // Three digits make a limit, here 130, 179, 400 and 460, so the radio brings 460
             // where the user types 470.
             radio[Adj_Address / 16 + Adj::Range] = Row_With({1, 3, 0, 1, 7, 9, 4, 0, 0, 4, 6, 0}, 0);
         },
         [&] { return QString::number(Digits_Value(Adj::Upper_Limit(1).Of(State.Adj_Data[Adj::Range]))); }},
    };
    Start();
    for (const auto& test : cases) {
        test.radio_holds();
        Open(test.window);
        if (test.tab >= 0)
            Click_Tab(test.tab);
        Click("Command_read");
        Type(test.box, test.typed);
        Wait();
        EXPECT_EQ(Messages().size(), 1) << test.box;
        EXPECT_EQ(Text_Of(test.box), test.typed) << test.box;
        EXPECT_FALSE(test.stored().startsWith(test.typed)) << test.box << " holds what the radio brought";

        Click(test.left_for);
        EXPECT_EQ(Messages(), Said{}) << test.box;
        EXPECT_TRUE(test.stored().startsWith(test.typed)) << test.box << " " << test.stored().toStdString();
        Windows().Unload(Windows().Names());
        Messages();
    }

    // This box is clicked but not typed into, so the read draws over it although it has the focus.
    Dtmf_Store(radio[673], "4444");
    Open(Window::Dtmf);
    Click("Command_read");
    Click("Text_JT");
    Wait();
    EXPECT_EQ(Messages().size(), 1);
    EXPECT_EQ(Text_Of("Text_JT"), "4444");
}

}  // namespace
}  // namespace zarvo
