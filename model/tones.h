// The CTCSS tones and DCS codes of the channels and the VFO frames.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/image.h"

namespace zarvo {

// The pick list: "OFF", 50 CTCSS tones, 105 DCS codes normal, the same 105 inverted.
inline constexpr int Tone_Count = 261;

// With the blanks around it that the channel grid shows.
std::string Tone_Name(int entry);
std::optional<int> Tone_Entry(std::string_view name);

// 0 or FFFFh is no tone, 1 to 210 a DCS code, and from 100h a CTCSS tone in tenths of a hertz.
using Tone_Word = int;

Tone_Word Word_Of_Tone(int entry);
Tone_Word Word_Of_Ctcss(double hertz);
std::optional<int> Dcs_Entry(Tone_Word word);

// Stores a CTCSS tone such as "67.0", or no tone for "FF". Any other text changes nothing.
void Cov_Ctcss2Dat(std::string_view tone, Row& row, Word_Field field);

}  // namespace zarvo
