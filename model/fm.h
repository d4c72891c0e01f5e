// The 16 FM broadcast stations, counted from 0 here and from 1 on the screen.
#pragma once

#include <string_view>

#include "model/frequency.h"
#include "model/image.h"

namespace zarvo {

inline constexpr int FM_Count = 16;
inline constexpr Region FM_Block{.first = 768, .count = FM_Count};

inline Row& FM_Rec(Image& image, int station) {
    return FM_Block.Of(image)[station];
}

namespace FM {

// One digit a byte, down to 10 Hz.
inline constexpr Byte_Run Frequency{.first = 0, .count = 8};
inline constexpr Byte_Run Name{.first = 8, .count = 8};

// A station without whole MHz is empty, whatever else its row holds.
bool Is_Empty(const Row& record);
void Make_Empty(Row& record);

}  // namespace FM

void FM_Freq2Dat(Hertz frequency, Row& record);

// From the first name byte on; the bytes behind the name stay.
void FM_Name2Dat(std::string_view name, Row& record);

void FM_Default(Image& image);

}  // namespace zarvo
