// Five-tone signalling. Standards and codes are counted from 0.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/image.h"

namespace zarvo {

// The tone tables, followed by the rows that the user edits.
inline constexpr Region Tone5_Block{.first = 512, .count = 96};
inline constexpr Region Tone5_Settings_Block{.first = 576, .count = 32};

namespace Tone5 {

inline constexpr int Standard_Count = 15;
inline constexpr int Digit_Count = 16;
inline constexpr int Code_Count = 15;
inline constexpr int Frame_Count = 3;
inline constexpr int Frame_Digits = 5;

inline Row& Standard_Row(Image& image, int standard) {
    return Tone5_Settings_Block.Of(image)[standard];
}
inline constexpr Bit_Field Period{.byte = 0};
inline constexpr Bit_Field Group_Tone{.byte = 1};
inline constexpr Bit_Field Repeat_Tone{.byte = 2};

constexpr int Period_Ms(int code) {
    return 20 + 10 * code;
}

inline Row& Code_Row(Image& image, int code) {
    return Tone5_Settings_Block.Of(image)[16 + code];
}
constexpr Byte_Run Frame(int frame) {
    return {.first = frame * Frame_Digits, .count = Frame_Digits};
}
inline constexpr Bit_Field Code_Standard{.byte = 15};

inline Row& Settings_Row(Image& image) {
    return Tone5_Settings_Block.Of(image).back();
}
constexpr Bit_Field Delay(int frame) {
    return {.byte = frame};
}
inline constexpr Bit_Field First_Digit_Extension{.byte = 3};
inline constexpr Bit_Field Decode_Standard{.byte = 8};
constexpr Bit_Field Call_Frame(int frame) {
    return {.byte = 9, .shift = frame, .width = 1};
}
constexpr Bit_Field Display_Frame(int frame) {
    return {.byte = 10, .shift = frame, .width = 1};
}
inline constexpr Bit_Field Reset_Time{.byte = 11};

}  // namespace Tone5

// Empty for a number that is no standard.
std::string_view Tone5_Std_Name(int standard);
std::optional<int> Tone5_Std_Index(std::string_view name);

// A digit's tone in hertz, padded to eleven characters; 0.0 where the standard lacks the digit.
std::string Tone5_Text(int standard, int digit);

// The radio does not know the standards' tones: the PC works them out and stores them in its memory.
void Tone5_Table_Init(Image& image);

void Tone5_Default(Image& image);

}  // namespace zarvo
