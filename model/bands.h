// The bands that a radio may be tuned in.
#pragma once

#include <array>

namespace zarvo {

// A radio reports a band that it does not have as 0 to 0; nor can a band end below its start.
constexpr bool Is_Band(int lowest, int highest) {
    return highest > 0 && lowest <= highest;
}

// In whole MHz.
struct Band_Limits {
    int Vhf_Min = 0;
    int Vhf_Max = 0;
    int Uhf_Min = 0;
    int Uhf_Max = 0;

    bool operator==(const Band_Limits&) const = default;

    // Inside band A or band B, of those that the radio has, in whichever order the two lie.
    constexpr bool Hold(double mhz) const {
        const auto in = [mhz](int lowest, int highest) {
            return Is_Band(lowest, highest) && mhz >= lowest && mhz <= highest;
        };
        return in(Vhf_Min, Vhf_Max) || in(Uhf_Min, Uhf_Max);
    }

    // What a refused frequency becomes: the lower limit of band A, or of band B where the radio has no
    // band A, so that it lies in a band that the radio has.
    constexpr int Lowest_In_Band() const {
        return !Is_Band(Vhf_Min, Vhf_Max) && Is_Band(Uhf_Min, Uhf_Max) ? Uhf_Min : Vhf_Min;
    }
};

inline constexpr int Band_Type_Count = 7;

inline constexpr std::array<const char*, Band_Type_Count> Band_Name{
    "VHF0/UHF0", "VHF1/UHF1", "VHF2/UHF2", "", "", "", "",
};

inline constexpr std::array<Band_Limits, Band_Type_Count> Band_Lim{{
    {130, 179, 400, 520},
    {136, 174, 240, 250},
    {144, 146, 430, 440},
    {400, 471, 0, 0},
    {450, 521, 0, 0},
    {100, 701, 0, 0},
    {66, 89, 0, 0},
}};

}  // namespace zarvo
