/*
 * Builds the lists of steps that Comm_Engine works through: blocks for a read, single rows for a
 * write, none for an identification. A step's progress shows when it begins, so it tells that the
 * step before was answered. A plan refers to the caller's rows without copying them, so they must
 * outlive a read.
 */
#include "app/link/plan.h"

#include <algorithm>

#include "app/link/wire.h"

namespace zarvo {

const Row* Outgoing::Row_At(int address) const {
    const bool sent =
        std::ranges::any_of(steps, [address](const Step& step) { return step.address == address; });
    return sent && taken.Holds(address) ? &taken.Row_At(address) : nullptr;
}

Plan Read_Plan(Memory memory) {
    Plan plan{.mode = Plan::Read, .memory = memory};
    // Rounded down to a block boundary, so the first block may begin before the memory.
    for (int address = memory.address - memory.address % Block_Bytes; address < memory.End();
         address += Block_Bytes)
        plan.steps.push_back({address});

    // The blocks are numbered from 2, and the first shows no progress.
    const int blocks = static_cast<int>(plan.steps.size());
    // For 4 blocks the numbers are 3, 4, 5 and the percentages 60, 80, 100.
    for (int block = 1; block < blocks; ++block)
        plan.steps[block].progress = Progress{block + 2, 100 * (block + 2) / (blocks + 1)};
    return plan;
}

// The memory needs at least one row, as the first step is always there. With 4 rows the later
// steps show 25, 50 and 75 percent; 100 is not shown.
Plan Write_Plan(Memory memory, int first_number) {
    Plan plan{.mode = Plan::Write, .memory = memory, .steps = {{memory.address}}};
    const int rows = static_cast<int>(memory.rows.size());
    for (int row = 1; row < rows; ++row)
        plan.steps.push_back(
            {memory.address + row * Row_Bytes, Progress{first_number + row - 1, 100 * row / rows}});
    return plan;
}

Plan Identify_Plan() {
    return {.timing = {.retry_delay = 1500ms, .reply_timeout = 5000ms, .byte_gap = 10ms}};
}

Plan Whole_Read_Plan(Image& image) {
    constexpr int requests = 201;
    Plan plan{.mode = Plan::Read, .memory = Memory::Of(image, {.first = 0, .count = 788})};
    // The first block is asked for twice, and the last three lie beyond what is kept.
    plan.steps.push_back({.address = 0, .kept = false});
    // Number 1 asks for address 0 again, this time to keep it; number 200 shows 99 percent.
    for (int number = 1; number < requests; ++number) {
        const int address = (number - 1) * Block_Bytes;
        plan.steps.push_back(
            {address, Progress{number, 100 * number / requests}, plan.memory.Holds(address)});
    }
    return plan;
}

Plan Whole_Write_Plan(Image& image) {
    Plan plan = Write_Plan(Memory::Of(image, {.first = 0, .count = 784}));
    // Replaces the whole timing, so the other fields are at their defaults. Without a retry,
    // silence is reported after 1000 + 5000 ms.
    plan.timing = {.attempts = 1, .retry_delay = 5000ms};
    return plan;
}

}  // namespace zarvo
