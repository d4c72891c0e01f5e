// The transmitter alignment table. It is each radio's own, so it is kept apart from the image and
// never travels in a data file.
#pragma once

#include "model/image.h"

namespace zarvo {

using Adj_Table = std::array<Row, 16>;
inline constexpr int Adj_Address = 0x3C00;

namespace Adj {

// The power and offset rows have a column for each frequency point, the squelch rows one for each level.
enum Row_Name {
    Vhf_High_Power,
    Uhf_High_Power,
    Vhf_Low_Power,
    Uhf_Low_Power,
    Vhf_Squelch,
    Vhf_Squelch_Offset,
    Uhf_Squelch,
    Uhf_Squelch_Offset,
    Deviation,
    Range,
};

inline constexpr int Point_Count = 16;
inline constexpr int Level_Count = 10;

// In the range row, as three digits of whole MHz. Band 0 is VHF, band 1 is UHF.
constexpr Byte_Run Lower_Limit(int band) {
    return {.first = 6 * band, .count = 3};
}
constexpr Byte_Run Upper_Limit(int band) {
    return {.first = 6 * band + 3, .count = 3};
}

}  // namespace Adj

// The factory table; its last six rows are 0.
inline constexpr Adj_Table Adj_Def{{
    {12, 13, 13, 13, 13, 13, 14, 15, 15, 15, 15, 15, 15, 15, 15, 15},
    {12, 12, 13, 13, 13, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12},
    {6, 5, 5, 5, 5, 5, 6, 6, 7, 6, 6, 6, 7, 7, 7, 7},
    {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
    {38, 35, 36, 37, 38, 39, 41, 43, 45, 48, 48, 48, 48, 48, 48, 48},
    {8, 8, 8, 5, 5, 5, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0},
    {38, 31, 32, 33, 34, 35, 36, 37, 39, 41, 41, 41, 41, 41, 41, 41},
    {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {60, 21, 16, 9, 15, 15, 15, 12, 12, 2, 2, 128, 50, 0, 0, 0},
    {1, 3, 0, 1, 7, 9, 4, 0, 0, 4, 8, 0, 0, 0, 0, 0},
}};

inline void Adj_Default(Adj_Table& table) {
    table = Adj_Def;
}

}  // namespace zarvo
