// DTMF signalling: the codes that the radio sends, and those that control it from afar.
#pragma once

#include "model/image.h"

namespace zarvo {

inline constexpr Region Dtmf_Block{.first = 656, .count = 32};

namespace Dtmf {

inline constexpr int Group_Count = 15;

// The rows, counted from the start of the block. All but Timing and Control hold one code each.
enum Row_Name {
    First_Group = 0,
    Timing = 15,
    Inspection = 16,
    Monitor,
    Alarm,
    Stun,
    Kill,
    Revive,
    Master_Id = 29,
    Vice_Id,
    Control,
};

inline Row& Row_Of(Image& image, int row) {
    return Dtmf_Block.Of(image)[row];
}

// In the timing row.
inline constexpr Bit_Field On_Time{.byte = 0};
inline constexpr Bit_Field Off_Time{.byte = 1};

// In the control row.
inline constexpr Bit_Field Id_Control{.byte = 0};
inline constexpr Bit_Field Master_Rights{.byte = 1};
inline constexpr Bit_Field Vice_Rights{.byte = 2};
inline constexpr Bit_Field Rx_Disable{.byte = 3, .shift = 0, .width = 1};
inline constexpr Bit_Field Tx_Disable{.byte = 3, .shift = 1, .width = 1};
inline constexpr Bit_Field Group_Code{.byte = 4};
inline constexpr Bit_Field Separator{.byte = 5};
inline constexpr Bit_Field Process_Delay{.byte = 6};
inline constexpr Bit_Field Reset_Time{.byte = 7};

// Inspection, monitor, stun, kill and revive, from bit 0 up.
inline constexpr int Right_Count = 5;
constexpr Bit_Field Right(Bit_Field rights, int right) {
    return {.byte = rights.byte, .shift = right, .width = 1};
}

}  // namespace Dtmf

void Dtmf_Default(Image& image);

}  // namespace zarvo
