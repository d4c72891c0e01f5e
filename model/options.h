// The radio's settings: 256 one-byte slots, followed by the two VFO frames.
#pragma once

#include <string>
#include <string_view>

#include "model/bands.h"
#include "model/image.h"

namespace zarvo {

inline constexpr Region Opt_Slot_Block{.first = 224, .count = 16};

// The slots, the VFO frames and twelve rows that no editor shows. They travel together.
inline constexpr Region Opt_Block{.first = 224, .count = 32};

enum Opt_Slot {
    Opt_Slot_Tdr = 0,
    Opt_Slot_Sql_le = 2,
    Opt_Slot_tot = 5,
    Opt_Slot_Toa = 6,
    Opt_Slot_Abr = 8,
    Opt_Slot_Beep = 9,
    Opt_Slot_Dtmfst = 14,
    Opt_Slot_Bcl = 15,
    Opt_Slot_Sc_Add = 16,
    Opt_Slot_Pri_Sc = 17,
    Opt_Slot_Pri_Ch = 18,
    Opt_Slot_Sc_rev = 19,
    Opt_Slot_Ptt_id = 22,
    Opt_Slot_Ptt_lt = 23,
    Opt_Slot_Emc_Tp = 25,
    Opt_Slot_Emc_Ch = 26,
    Opt_Slot_ring = 27,
    Opt_Slot_MDF_A = 29,
    Opt_Slot_MDF_B = 30,
    Opt_Slot_Autolk = 31,
    Opt_Slot_PonMsg = 32,
    Opt_Slot_wt_led = 33,
    Opt_Slot_rx_led = 34,
    Opt_Slot_tx_led = 35,
    Opt_Slot_ANI_L = 41,
    Opt_Slot_REP_S = 42,
    Opt_Slot_REP_M = 43,
    // Each of these begins a row of its own.
    Opt_Slot_PON_MSG = 192,
    Opt_Slot_ANI = 208,
    Opt_Slot_PttId_Begin = 224,
    Opt_Slot_PttId_End = 240,
};

// The slots are a view of the image, not a copy, so they can never fall behind a read or a file.
inline Row& Opt_Row(Image& image, int slot) {
    return Opt_Slot_Block.Of(image)[slot / Row_Bytes];
}
inline Field Opt_Data(Image& image, int slot) {
    return {Opt_Row(image, slot), {.byte = slot % Row_Bytes}};
}

// The power-on message: two lines, each centred in six characters.
inline constexpr int Pon_Msg_Length = 6;
std::string Pon_Msg_Text(Image& image, int line);
void Pon_Msg_Store(Image& image, int line, std::string_view text);

// Frame 0 is VFO A, frame 1 is VFO B.
inline constexpr int Vfo_Count = 2;
constexpr int Vfo_Tuning_Row(int frame) {
    return 240 + 2 * frame;
}

struct Vfo_Rec {
    Row& tuning;
    Row& settings;

    static Vfo_Rec Of(Image& image, int frame) {
        return {image[Vfo_Tuning_Row(frame)], image[Vfo_Tuning_Row(frame) + 1]};
    }
};

namespace Vfo {

// In the tuning row, one digit a byte: the frequency down to 10 Hz, the offset down to 1 kHz.
inline constexpr Byte_Run Frequency{.first = 0, .count = 8};
inline constexpr Byte_Run Offset{.first = 8, .count = 6};

// In the settings row.
inline constexpr Word_Field Rx_Tone{.byte = 0};
inline constexpr Word_Field Tx_Tone{.byte = 2};
inline constexpr Bit_Field Signal_Code{.byte = 4};
inline constexpr Bit_Field Mute_Mode{.byte = 5};
inline constexpr Bit_Field Opt_Signal{.byte = 6};
inline constexpr Bit_Field Scrambler{.byte = 7};
inline constexpr Bit_Field Narrow{.byte = 8};
inline constexpr Bit_Field Tx_Power{.byte = 9};
inline constexpr Bit_Field Shift{.byte = 10};
inline constexpr Bit_Field Step{.byte = 11};

}  // namespace Vfo

// Whether the frame's frequency lies in the band from `lowest` MHz to the end of `highest`, where the
// radio has such a band.
bool Vfo_Freq_In(const Row& tuning, int lowest, int highest);

// Whether one of the radio's bands holds the frame's frequency.
bool Vfo_Is_In_Band(const Row& tuning, const Band_Limits& limits);

// An edition without the power-on message carries its row through untouched.
enum class Pon_Msg { Absent, Present };

// Slots without a factory value keep what they hold.
void Opt_Default(Image& image, Pon_Msg message);

}  // namespace zarvo
