/*
 * Runs the engine's read, write and identification plans against a simulated cable and radio whose
 * clock moves when a test advances it, so sending times can be compared exactly. A test starts a
 * plan through Link, lets time pass, then checks the packets with their times, the memories and
 * the outcomes that the callbacks gathered. Cable.Tamper changes or empties an answer by its
 * number, 0 being the identification and 1 the first answer after it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/link/comm_engine.h"
#include "model/radio_model.h"
#include "tests/support/bytes.h"
#include "tests/support/test_devices.h"

namespace zarvo {
namespace {

const Packet Opening(Prog_Head.begin(), Prog_Head.end());

class Engine : public testing::Test {
protected:
    // Different seeds keep the two memories apart, so a transfer that did nothing cannot pass for
    // one that copied.
    Engine() {
        State.Comm_Port = 8;
        Fill_Randomly(State.Edata, 1);
        Fill_Randomly(Cable.Radio.Memory, 2);
    }

    // Two blocks at 0E00h, or eight rows.
    Memory Small() { return Memory::Of(State.Edata, {.first = 224, .count = 8}); }
    bool Small_Matches_Radio() {
        return std::equal(&State.Edata[224], &State.Edata[232], &Cable.Radio.Memory[224]);
    }

    // Four failed identification attempts take 26.34 s, well inside the 100 s. The clock runs on
    // to the full 100 s even when an exchange ends early, which is why the end is timed by
    // Ended_At.
    void Run(Plan plan) {
        Link.Start(std::move(plan));
        Cable.Advance(100s);
    }

    Shared_State State;
    Test_Devices Cable;
    std::vector<Progress> Shown;
    std::vector<Outcome> Ends;
    Duration Ended_At{};
    // Declared last, so it is built after the state and cable it works on and destroyed before
    // them and the lists its callbacks fill.
    Comm_Engine Link{State,
                     Cable,
                     {.identified = [](const Ident_Reply&) {},
                      .progressed = [this](Progress progress) { Shown.push_back(progress); },
                      .ended =
                          [this](Outcome outcome) {
                              Ends.push_back(outcome);
                              Ended_At = Cable.Now;
                          }}};
};

TEST_F(Engine, Whole_Read_On_The_Wire) {
    Image expected = State.Edata;
    // The 200 blocks cover 800 rows, but 788 are kept; the last twelve must stay as the computer
    // had them.
    std::copy_n(Cable.Radio.Memory.begin(), 788, expected.begin());
    Cable.Piece_Bytes = 7;
    Run(Whole_Read_Plan(State.Edata));

    // The opening, a first request joined to an acknowledgement, 200 pairs of acknowledgement and
    // request, and a last acknowledgement: 1 + 1 + 400 + 1 = 403. Block 0 is asked for twice, in
    // Sent[1] and again in the first pair.
    ASSERT_EQ(Cable.Sent.size(), 1 + 2 * 201);
    EXPECT_EQ(Cable.Sent[0].bytes, Opening);
    EXPECT_EQ(Cable.Sent[1].bytes, Hex("06 53 00 00 40"));
    for (int block = 0; block < 200; ++block) {
        const auto& ack = Cable.Sent[2 + 2 * block];
        const auto& request = Cable.Sent[3 + 2 * block];
        ASSERT_EQ(ack.bytes, Hex("06"));
        // Block 5 starts at byte 320, or 0140h, so its request carries 01 and 40.
        ASSERT_EQ(request.bytes, (Packet{0x53, Byte(block / 4), Byte(block % 4 * 64), 0x40}));
        ASSERT_EQ(request.at - ack.at, 15ms);
    }
    EXPECT_EQ(Cable.Sent.back().bytes, Hex("06"));
    EXPECT_EQ(Shown.front(), (Progress{1, 0}));
    EXPECT_EQ(Shown.back(), (Progress{200, 99}));
    EXPECT_EQ(Changed(expected, State.Edata), Changes{});
    EXPECT_EQ(Ends, std::vector{Outcome::Complete});
    EXPECT_FALSE(Cable.Is_Open());
}

TEST_F(Engine, Whole_Write_On_The_Wire) {
    Run(Whole_Write_Plan(State.Edata));

    ASSERT_EQ(Cable.Sent.size(), 1 + 784);
    for (int row = 0; row < 784; ++row) {
        Packet expected{0x06, 0x58, Byte(row / 16), Byte(row % 16 * 16), 0x10};
        std::ranges::copy(State.Edata[row], std::back_inserter(expected));
        ASSERT_EQ(Cable.Sent[1 + row].bytes, expected);
        // A row waits for the answer to the one before and then 15 ms more; row 0 waits for the
        // answer to the opening.
        ASSERT_EQ(Cable.Sent[1 + row].at - Cable.Sent[row].at, Cable.Answer_Delay + 15ms);
    }
    EXPECT_EQ(Shown.front(), (Progress{1, 0}));
    EXPECT_EQ(Shown.back(), (Progress{783, 99}));
    EXPECT_EQ(Ends, std::vector{Outcome::Complete});
}

// Edits made while the rows go out, between two attempts too, stay in the image for the next write.
TEST_F(Engine, A_Write_Sends_The_Rows_As_They_Stood_When_It_Started) {
    const Image started = State.Edata;
    Cable.Tamper = [this](int number, Packet& answer) {
        Fill_Randomly(Small().rows, 100 + number);
        // Only the first attempt loses the answer to its fourth row, so the second can finish,
        // long after the image has been edited.
        if (number == 4 && Cable.Opened.size() == 1)
            answer.clear();
    };
    Run(Write_Plan(Small()));

    EXPECT_EQ(Ends, std::vector{Outcome::Complete});
    EXPECT_EQ(Cable.Opened.size(), 2);
    EXPECT_EQ(Changed(std::span(started).subspan(224, 8), std::span(Cable.Radio.Memory).subspan(224, 8)),
              Changes{});
    // Without a real edit the comparison above would prove nothing.
    EXPECT_NE(State.Edata[224], started[224]);
}

TEST_F(Engine, Identification_Goes_A_Byte_At_A_Time_And_Takes_The_Limits) {
    Cable.Tamper = [](int, Packet& reply) { reply[11] = 10; };
    Run(Identify_Plan());
    EXPECT_EQ(Cable.Sent_Bytes(), Opening);
    EXPECT_EQ(Cable.Sent.front().at, 15ms);
    EXPECT_EQ(Cable.Sent.back().at, 85ms);
    EXPECT_EQ(State.Limits, (Band_Limits{136, 174, 400, 500}));
}

// A radio takes the bytes that follow a cut packet for its rest, and answers neither. Here it answers
// the opening that went out whole, and the exchange that follows takes that answer.
TEST_F(Engine, A_Packet_That_Has_Begun_Goes_Out_Whole_At_Its_Pace_Whatever_Stops_It) {
    const struct {
        const char* what;
        std::function<void()> stop;
        std::vector<Outcome> ends;
    } cases[] = {
        {"a new start", [this] { EXPECT_TRUE(Link.Start(Identify_Plan())); }, {Outcome::Complete}},
        {"a stop", [this] { Link.Stop(); }, {}},
        {"a start that sends in bursts", [this] { Link.Start(Read_Plan(Small())); }, {Outcome::Complete}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        Cable.Sent.clear();
        Ends.clear();
        const Duration start = Cable.Now;
        Link.Start(Identify_Plan());
        Cable.Advance(40ms);
        ASSERT_EQ(Cable.Sent.size(), 3);
        test.stop();
        // The port must outlast the stop, or the rest of the packet could not go out.
        EXPECT_TRUE(Cable.Is_Open());
        Cable.Advance(100s);
        const Packet sent = Cable.Sent_Bytes();
        EXPECT_EQ(Packet(sent.begin(), sent.begin() + std::min(sent.size(), Opening.size())), Opening);
        EXPECT_EQ(Cable.Sent[Opening.size() - 1].at - start, 85ms);
        // The exchange that was cut off reports no outcome; one that replaces it reports its own.
        EXPECT_EQ(Ends, test.ends);
        EXPECT_FALSE(Cable.Is_Open());
    }
    EXPECT_TRUE(Small_Matches_Radio());
}

TEST_F(Engine, A_Held_Start_Opens_The_Port_And_Sends_Nothing_Until_Released) {
    EXPECT_TRUE(Link.Start_Held(Identify_Plan()));
    Cable.Advance(1s);
    EXPECT_TRUE(Cable.Is_Open());
    EXPECT_TRUE(Cable.Sent.empty());
    Link.Release();
    Cable.Advance(100s);
    EXPECT_EQ(Cable.Sent_Bytes(), Opening);
    // The 15 ms count from the release, not from the start a second earlier.
    EXPECT_EQ(Cable.Sent.front().at, 1s + 15ms);
    EXPECT_EQ(Ends, std::vector{Outcome::Complete});

    // Stopped before the release, it stays silent.
    Cable.Sent.clear();
    Link.Start_Held(Identify_Plan());
    Link.Stop();
    Link.Release();
    Cable.Advance(100s);
    EXPECT_TRUE(Cable.Sent.empty());
    EXPECT_FALSE(Cable.Is_Open());

    State.Comm_Port = 2;
    EXPECT_FALSE(Link.Start_Held(Identify_Plan()));
    EXPECT_EQ(Ends.back(), Outcome::Port_Error);
}

TEST_F(Engine, Another_Radio_Gets_No_Answer_And_The_Attempts_Run_Out) {
    // An attempt lasts until the opening is out, then through the wait for a valid answer and a
    // pause, and the pause follows the last attempt too. For the read that is 15 + 1000 + 3000 =
    // 4015 ms, so four attempts end after 16060 ms.
    const struct {
        Plan plan;
        int wrong_byte;
        std::size_t attempts;
        Duration each;
    } cases[] = {
        {Identify_Plan(), 13, 4, 85ms + 5000ms + 1500ms},
        {Whole_Read_Plan(State.Edata), 16, 4, 15ms + 1000ms + 3000ms},
        {Whole_Write_Plan(State.Edata), 49, 1, 15ms + 1000ms + 5000ms},
    };
    for (const auto& test : cases) {
        Cable.Tamper = [&](int, Packet& reply) { ++reply[test.wrong_byte]; };
        Cable.Sent.clear();
        const Duration start = Cable.Now;
        Run(test.plan);
        EXPECT_EQ(Cable.Sent_Bytes().size(), test.attempts * Opening.size());
        EXPECT_EQ(Ended_At - start, test.attempts * test.each);
        EXPECT_EQ(Ends.back(), Outcome::No_Answer);
        EXPECT_EQ(State.Limits, Band_Lim[0]);
    }
}

TEST_F(Engine, A_Reply_Is_Kept_Only_Under_The_Header_That_Was_Asked_For) {
    // One attempt means that the changed reply was taken, two that it was refused and the exchange
    // began again. A reply is a leading byte, an X, two address bytes, a length and 64 data bytes,
    // 69 in all. Flipping 40h in the low address byte turns 0E00h into 0E40h, the other block of
    // the same read, which must still be refused.
    const struct {
        const char* what;
        std::function<void(Packet&)> change;
        std::size_t attempts;
    } cases[] = {
        {"an X as the leading byte", [](Packet& reply) { reply[0] = 'X'; }, 1},
        {"the header first",
         [](Packet& reply) { std::rotate(reply.begin(), reply.begin() + 1, reply.end()); }, 1},
        {"bytes behind it", [](Packet& reply) { reply.resize(75); }, 1},
        {"no X", [](Packet& reply) { reply[1] = 0; }, 2},
        {"another address", [](Packet& reply) { reply[3] ^= 0x40; }, 2},
        {"another length", [](Packet& reply) { reply[4] = 0x10; }, 2},
        {"two leading bytes", [](Packet& reply) { reply.insert(reply.begin(), 0); }, 2},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // Erased rows cannot pass on what an earlier case read, and the count set back to 0 makes
        // answer 1 the first block again.
        Erase(State.Edata);
        Cable.Answers = 0;
        Cable.Opened.clear();
        Cable.Sent.clear();
        Cable.Tamper = [&](int number, Packet& reply) { number == 1 ? test.change(reply) : void(); };
        Run(Read_Plan(Small()));
        EXPECT_EQ(Cable.Opened.size(), test.attempts);
        EXPECT_EQ(Cable.Sent[2].bytes, test.attempts == 1 ? Hex("06") : Opening);
        EXPECT_TRUE(Small_Matches_Radio());
    }
}

TEST_F(Engine, Replies_That_Are_Not_Kept_Are_Not_Checked) {
    // Answer 1 belongs to the extra first request for block 0, and answer 2 + n to block n.
    // Answers from 199 on are therefore blocks 197 to 199, rows 788 to 799, which the read does
    // not keep.
    Cable.Tamper = [](int number, Packet& reply) {
        if (number == 1 || number >= 199)
            reply.assign(69, 0);
    };
    Run(Whole_Read_Plan(State.Edata));
    EXPECT_EQ(Cable.Opened.size(), 1);
    EXPECT_EQ(State.Edata[0], Cable.Radio.Memory[0]);
    EXPECT_EQ(State.Edata[787], Cable.Radio.Memory[787]);
}

TEST_F(Engine, A_Late_Tail_Of_The_Identification_Is_Dropped_But_An_Early_Leading_Byte_Is_Not) {
    // Ten stray bytes behind the identification must not be taken for the first reply. The byte
    // sent ahead after answer 1 is the missing start of answer 2, so dropping it as well would
    // leave that reply one byte short.
    Cable.Tamper = [this](int number, Packet& reply) {
        if (number == 0)
            Cable.Deliver(Packet(10, 0), 5ms);
        if (number == 1)
            Cable.Deliver({Ack_Byte}, 5ms);
        if (number == 2)
            reply.erase(reply.begin());
    };
    Run(Read_Plan(Small()));
    EXPECT_EQ(Cable.Opened.size(), 1);
    EXPECT_TRUE(Small_Matches_Radio());
}

TEST_F(Engine, Only_An_Acknowledgement_After_The_Whole_Packet_Counts) {
    // Answer 1 counts in spite of its extra bytes. The acknowledgement 5 ms behind answer 2 comes
    // before the third row goes out at 15 ms, so it must not count for that row; if it did, a
    // fourth row would follow and Sent would hold five packets rather than four.
    Cable.Tamper = [this](int number, Packet& answer) {
        if (number == 1)
            answer = {0x00, Ack_Byte, Ack_Byte};
        if (number == 2)
            Cable.Deliver({Ack_Byte}, 5ms);
        if (number == 3)
            answer = {0x15};
    };
    Link.Start(Write_Plan(Small()));
    Cable.Advance(1000ms);
    EXPECT_EQ(Cable.Sent.size(), 1 + 3);

    Cable.Advance(100s);
    EXPECT_EQ(Cable.Opened.size(), 2);
    EXPECT_TRUE(Small_Matches_Radio());
}

TEST_F(Engine, A_Port_Lost_Before_A_Retry_Ends_The_Exchange_There) {
    Cable.Tamper = Silence;
    Link.Start(Whole_Read_Plan(State.Edata));
    // The time-out comes at 1015 ms and the retry at 4015 ms, so the port vanishes during the
    // pause.
    Cable.Advance(2000ms);
    Cable.Ports = {};
    Cable.Advance(100s);
    EXPECT_EQ(Ends, std::vector{Outcome::Port_Error});
    EXPECT_EQ(Ended_At, 15ms + 1000ms + 3000ms);
    EXPECT_EQ(Cable.Opened.size(), 1);
    EXPECT_FALSE(Link.Is_Exchanging());
}

TEST_F(Engine, A_New_Start_Cancels_The_Pending_Retry) {
    Cable.Tamper = Silence;
    Link.Start(Whole_Write_Plan(State.Edata));
    // The write's wait is over at 1015 ms and its end is due at 6015 ms, 15 ms into the read that
    // follows. Answers after 900 ms, still within the 1000 ms wait, keep that read going past this
    // moment.
    Cable.Advance(6000ms);
    EXPECT_FALSE(Link.Is_Busy());

    Cable.Tamper = {};
    Cable.Answer_Delay = 900ms;
    Run(Read_Plan(Small()));
    EXPECT_EQ(Ends, std::vector{Outcome::Complete});
}

}  // namespace
}  // namespace zarvo
