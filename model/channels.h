// The 200 memory channels. Each has a data row and, further up in memory, a name row.
#pragma once

#include <optional>

#include "model/bands.h"
#include "model/image.h"

namespace zarvo {

inline constexpr int Chann_Count = 200;
inline constexpr Region Chann_Block{.first = 0, .count = Chann_Count};
inline constexpr Region Chann_Name_Block{.first = 256, .count = Chann_Count};

inline Row& Chann_Rec(Image& image, int channel) {
    return Chann_Block.Of(image)[channel];
}
inline Row& Chann_Name(Image& image, int channel) {
    return Chann_Name_Block.Of(image)[channel];
}

namespace Chann {

inline constexpr Byte_Run Rx_Freq{.first = 0, .count = 4};
inline constexpr Byte_Run Tx_Freq{.first = 4, .count = 4};
inline constexpr Word_Field Rx_Tone{.byte = 8};
inline constexpr Word_Field Tx_Tone{.byte = 10};
inline constexpr Bit_Field Signal_Code{.byte = 12, .shift = 0, .width = 4};
inline constexpr Bit_Field Opt_Signal{.byte = 13, .shift = 0, .width = 4};
inline constexpr Bit_Field Mute_Mode{.byte = 13, .shift = 4, .width = 4};
inline constexpr Bit_Field Tx_Power{.byte = 14, .shift = 0, .width = 2};
inline constexpr Bit_Field Scrambler{.byte = 14, .shift = 4, .width = 4};
inline constexpr Bit_Field Ptt_Id{.byte = 15, .shift = 0, .width = 2};
inline constexpr Bit_Field Scan_Add{.byte = 15, .shift = 2, .width = 1};
inline constexpr Bit_Field Busy_Lock{.byte = 15, .shift = 3, .width = 1};
inline constexpr Bit_Field Narrow{.byte = 15, .shift = 6, .width = 1};

// In the name row.
inline constexpr Byte_Run Name{.first = 0, .count = 6};
constexpr bool Is_Name_Character(Byte code) {
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z');
}

inline bool Is_Empty(const Row& record) {
    return record[Rx_Freq.first] == Erased;
}
inline bool Transmits(const Row& record) {
    return record[Tx_Freq.first] != Erased;
}

// Power is written in two bits but read in three.
inline bool Is_Low_Power(const Row& record) {
    return Bit_Field{.byte = Tx_Power.byte, .shift = 0, .width = 3}.Get(record) == 1;
}

}  // namespace Chann

// Both rows of the channel.
void Chann_Row_Erase(Image& image, int channel);

// The settings of a new channel, and no name. Its frequencies are the caller's to store.
void Chann_Row_Default(Image& image, int channel);

// The factory channels. The names stay as they are.
void Chann_Default(Image& image);

// Whether the radio can tune to both of the channel's frequencies, each judged by its whole MHz.
bool Chann_Is_In_Band(const Row& record, const Band_Limits& limits);

// The first channel that receives or transmits outside the limits.
std::optional<int> Chann_Band_Check(const Image& image, const Band_Limits& limits);

}  // namespace zarvo
