// Frequencies between the texts that the user sees, in MHz, and the digits that the radio stores.
#pragma once

#include <string>
#include <string_view>

#include "model/image.h"

namespace zarvo {

using Hertz = std::int64_t;
inline constexpr Hertz Khz = 1'000;
inline constexpr Hertz Mhz = 1'000'000;

// The radio's last digit.
inline constexpr Hertz Freq_Unit = 10;

// Cut to whole hertz, and held to what three MHz digits can say.
Hertz Mhz2Hertz(double mhz);

// "145.12500", and "88.90000" below 100 MHz.
std::string Freq_Text(Hertz frequency);

// A channel's frequency is eight BCD digits in four bytes, lowest byte first.
void Cov_Freq2Bcd(Hertz frequency, std::span<Byte> bcd);
Hertz Bcd_Value(std::span<const Byte> bcd);
std::string Cov_Bcd2Freq(std::span<const Byte> bcd);

// Moves a typed frequency down to the 2.5 kHz or the 6.25 kHz raster, whichever is nearer, stores it
// as BCD and gives it back as nine characters.
std::string Cov_Freq2Dat(std::string_view text, std::span<Byte> bcd);

}  // namespace zarvo
