#include "model/frequency.h"

#include <algorithm>
#include <cmath>

#include "model/text.h"

namespace zarvo {
namespace {

constexpr Hertz Highest = 1000 * Mhz - Freq_Unit;

// The shortest decimal form, then zeros up to `length` characters.
std::string Padded_Text(Hertz frequency, std::size_t length) {
    std::string text =
        std::to_string(frequency / Mhz) + '.' + std::to_string(Mhz + frequency % Mhz).substr(1);
    text.erase(text.find_last_not_of('0') + 1);
    text.resize(std::max(text.size(), length), '0');
    return text;
}

Hertz On_Raster(Hertz frequency) {
    // One hertz short of a raster point counts as on it.
    const Hertz reach = frequency + 1;
    return std::max(reach - reach % 2'500, reach - reach % 6'250);
}

}  // namespace

Hertz Mhz2Hertz(double mhz) {
    // Rounding to millihertz first keeps 145.005 from arriving as 145.004999.
    return std::min<Hertz>(std::llround(std::clamp(mhz, 0.0, 1000.0) * 1e9) / 1000, Highest);
}

std::string Freq_Text(Hertz frequency) {
    return Padded_Text(frequency, frequency >= 100 * Mhz ? 9 : 8);
}

void Cov_Freq2Bcd(Hertz frequency, std::span<Byte> bcd) {
    Hertz digits = frequency / Freq_Unit;
    for (Byte& pair : bcd) {
        pair = static_cast<Byte>(digits / 10 % 10 << 4 | digits % 10);
        digits /= 100;
    }
}

Hertz Bcd_Value(std::span<const Byte> bcd) {
    Hertz frequency = 0;
    Hertz weight = Freq_Unit;
    for (const Byte pair : bcd) {
        frequency += weight * (10 * (pair >> 4) + (pair & 15));
        weight *= 100;
    }
    return frequency;
}

std::string Cov_Bcd2Freq(std::span<const Byte> bcd) {
    return Freq_Text(Bcd_Value(bcd));
}

std::string Cov_Freq2Dat(std::string_view text, std::span<Byte> bcd) {
    const Hertz frequency = On_Raster(Mhz2Hertz(Val(text)));
    Cov_Freq2Bcd(frequency, bcd);
    return Padded_Text(frequency, 9);
}

}  // namespace zarvo
