// Two-tone signalling. Codes are counted from 0 here and from 1 on the screen.
#pragma once

#include "model/image.h"

namespace zarvo {

inline constexpr Region Tone2_Block{.first = 720, .count = 48};

// Milliseconds in one tick of the radio's 2.304 MHz tone clock.
inline constexpr double Tick_Ms = 0.000434028;

namespace Tone2 {

inline constexpr int Code_Count = 15;
inline constexpr int Lowest_Hz = 300;
inline constexpr int Highest_Hz = 3000;

// An encode code is the two tones that are sent, in whole hertz.
inline Row& Encode_Row(Image& image, int code) {
    return Tone2_Block.Of(image)[code];
}
constexpr Word_Field Encode_Tone(int which) {
    return {.byte = 8 * which};
}

inline Row& Timing_Row(Image& image) {
    return Tone2_Block.Of(image)[15];
}
inline constexpr Bit_Field First_Duration{.byte = 0};
inline constexpr Bit_Field Second_Duration{.byte = 1};
inline constexpr Bit_Field Gap{.byte = 2};

// A decode code has four entries of three bytes.
enum Entry_Byte { Pair, Response, Alert, Entry_Bytes };
inline constexpr Byte_Run Entries{.first = 0, .count = 4 * Entry_Bytes};
inline Row& Decode_Row(Image& image, int code) {
    return Tone2_Block.Of(image)[16 + code];
}

// Its pairs are made of its own tones A to D, each kept in hertz and in ticks of the tone clock.
inline constexpr int Tone_Count = 4;
inline Row& Tone_Row(Image& image, int code) {
    return Tone2_Block.Of(image)[32 + code];
}
constexpr Word_Field Tone_Hertz(int tone) {
    return {.byte = 2 * tone};
}
constexpr Word_Field Tone_Divider(int tone) {
    return {.byte = 8 + 2 * tone};
}

inline Field Reset_Time(Image& image) {
    return {Tone2_Block.Of(image).back(), {.byte = 0}};
}

}  // namespace Tone2

void Tone2_Pair2Dat(Image& image, int code, int first_hz, int second_hz);

// One of a decode code's tones A to D; `hertz` is above 0.
void Tone2_Freq2Dat(Image& image, int code, int tone, int hertz);
void Tone2_Freq_Erase(Image& image, int code, int tone);

void Tone2_Default(Image& image);

}  // namespace zarvo
