// What an exchange with the radio is made of. Every window hands the same engine a plan of its own.
#pragma once

#include <optional>
#include <vector>

#include "model/image.h"
#include "platform/devices.h"

namespace zarvo {

using namespace std::chrono_literals;

// Rows on the PC that stand for the radio's memory from `address` on.
struct Memory {
    int address = 0;
    std::span<Row> rows;

    static Memory Of(Image& image, Region region) { return {region.Address(), region.Of(image)}; }

    int End() const { return address + Row_Bytes * static_cast<int>(rows.size()); }
    bool Holds(int at) const { return at >= address && at < End(); }
    Row& Row_At(int at) const { return rows[(at - address) / Row_Bytes]; }
};

struct Progress {
    int number;
    int percent;

    bool operator==(const Progress&) const = default;
};

// One block to read or one row to write.
struct Step {
    int address;
    std::optional<Progress> progress;  // shown as the step begins
    bool kept = true;                  // a reply that is not kept is not checked either
};

struct Timing {
    int attempts = 4;
    Duration retry_delay = 3000ms;  // also comes before the report of the last failure
    Duration reply_timeout = 1000ms;
    Duration byte_gap = 0ms;  // none sends a packet in one burst
};

struct Plan {
    enum Mode { Identify, Read, Write };

    Mode mode = Identify;
    Memory memory;
    std::vector<Step> steps;
    Timing timing;
};

// What a write sends: the rows of its steps, as it took them when it began.
struct Outgoing {
    Memory taken;
    std::span<const Step> steps;

    // Null where no step sends that row.
    const Row* Row_At(int address) const;
};

// Every block that holds a row of the memory, in ascending order.
Plan Read_Plan(Memory memory);

// Every row of the memory. The progress number is `first_number` once the first row is acknowledged.
Plan Write_Plan(Memory memory, int first_number = 1);

Plan Identify_Plan();
Plan Whole_Read_Plan(Image& image);
Plan Whole_Write_Plan(Image& image);

}  // namespace zarvo
