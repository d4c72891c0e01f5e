// Every kind of exchange, met by every kind of fault along its way.

#include "app/link/comm_engine.h"
#include "editors/channels/channel_exchange.h"
#include "tests/support/app_test.h"

namespace zarvo {
namespace {

// Fault_Count bounds the loop over the kinds, so a new kind goes before it and needs its own
// branch in Spoil, or it ends up emptying the answer.
enum Fault { Silent, Short, Wrong_Header, Port_Vanishes, Fault_Count };

void Spoil(Test_Devices& cable, Fault fault, Packet& answer, std::mt19937& random) {
    if (fault == Port_Vanishes)
        cable.Ports.clear();
    if (fault == Wrong_Header) {
        // A one-byte answer can be hit only at 0, an identification reply at 13 to 16 and another
        // answer at 1 to 4.
        const std::size_t place =
            answer.size() == 1 ? 0 : (answer.size() == Ident_Reply_Bytes ? 13 : 1) + random() % 4;
        // XOR with 1 to 255, never 0, so the byte is sure to differ from what the radio sent.
        answer[place] ^= static_cast<Byte>(1 + random() % 255);
    } else {
        // Short keeps 0 to size - 1 bytes, so it may leave none. A vanished port takes the whole
        // answer with it, as silence does.
        answer.resize(fault == Short ? random() % answer.size() : 0);
    }
}

// Steps that are not kept are passed over, and so are rows outside the plan's memory, since a read
// step covers a whole block. A write step covers one row.
bool Matches_Radio(const Plan& plan, const Image& radio) {
    const int rows = plan.mode == Plan::Read ? Block_Bytes / Row_Bytes : 1;
    for (const Step& step : plan.steps)
        for (int address = step.address; step.kept && address < step.address + rows * Row_Bytes;
             address += Row_Bytes)
            if (plan.memory.Holds(address) && plan.memory.Row_At(address) != radio[address / Row_Bytes])
                return false;
    return true;
}

void Try(Shared_State& state, const Plan& plan, int step, Fault fault, std::mt19937& random) {
    static const Test_Devices stranger = [] {
        Test_Devices devices;
        Fill_Randomly(devices.Radio.Memory, 6);
        return devices;
    }();
    Test_Devices cable = stranger;
    state = {.Comm_Port = 8};

    // The fault strikes the first attempt only, or every one.
    const std::size_t spoiled_attempts = random() % 2 ? 1 : plan.timing.attempts;
    // `step` counts answers within one attempt, which holds because the loop below sets the count
    // back to 0 when the port is closed. The number of openings tells which attempt it is.
    cable.Tamper = [&](int number, Packet& answer) {
        if (number == step && cable.Opened.size() <= spoiled_attempts)
            Spoil(cable, fault, answer, random);
    };
    std::vector<Outcome> ends;
    Comm_Engine engine(
        state, cable,
        {[](const Ident_Reply&) {}, [](Progress) {}, [&](Outcome end) { ends.push_back(end); }});
    engine.Start(plan);
    while (ends.empty() && cable.Now < 200s) {
        cable.Advance(500ms);
        if (!cable.Is_Open())
            cable.Answers = 0;
    }

    ASSERT_EQ(ends.size(), 1);
    ASSERT_FALSE(cable.Is_Open());
    if (ends[0] == Outcome::Complete)
        ASSERT_TRUE(Matches_Radio(plan, cable.Radio.Memory));
    else
        ASSERT_TRUE(state.Edata == Image{} && state.Adj_Data == Adj_Table{});
    // Silence alone has a foretold end. With three attempts and one spoiled, 1 < 3 must complete;
    // with all three spoiled, 3 < 3 is false and the exchange must fail.
    if (fault == Silent) {
        ASSERT_EQ(ends[0] == Outcome::Complete, std::cmp_less(spoiled_attempts, plan.timing.attempts));
    }
}

TEST(Link_Property, Any_Fault_Ends_The_Exchange_And_Success_Means_The_Data_Are_Right) {
    Shared_State state;
    const auto byte_by_byte = [](Plan plan) {
        plan.timing.byte_gap = 10ms;
        return plan;
    };
    const Memory options = Memory::Of(state.Edata, Opt_Block);
    const Memory table{Adj_Address, state.Adj_Data};
    const Memory limits{0x3C90, table.rows.subspan(9, 1)};
    const Plan plans[] = {
        Identify_Plan(),
        Whole_Read_Plan(state.Edata),
        Whole_Write_Plan(state.Edata),
        Channel_Reading(state.Edata).plan,
        Channel_Writing(state.Edata).plan,
        Read_Plan(options),
        Write_Plan(options),
        byte_by_byte(Read_Plan(table)),
        byte_by_byte(Write_Plan(table)),
        byte_by_byte(Read_Plan(limits)),
        byte_by_byte(Write_Plan(limits)),
    };

    std::mt19937 random(2026);
    for (const Plan& plan : plans) {
        const int steps = static_cast<int>(plan.steps.size());
        for (int step = 0; step <= steps; ++step) {
            // The middle of a long exchange is all alike, so a sample of it will do.
            if (step > 20 && step < steps - 5 && random() % 40 != 0)
                continue;
            for (int fault = 0; fault < Fault_Count; ++fault) {
                SCOPED_TRACE(testing::Message()
                             << "plan " << &plan - plans << ", step " << step << ", fault " << fault);
                // An ASSERT in Try leaves only Try, so this check is what stops the test at the
                // first failure.
                ASSERT_NO_FATAL_FAILURE(Try(state, plan, step, static_cast<Fault>(fault), random));
            }
        }
    }
}

}  // namespace
}  // namespace zarvo
