#include "editors/options/vfo_entry.h"

#include <algorithm>
#include <cmath>

#include "model/frequency.h"
#include "model/options.h"
#include "model/text.h"
#include "platform/qt_strings.h"

namespace zarvo {
namespace {

// Below the kHz the radio knows only 0, 250, 500 and 750 Hz.
void Store(Row& tuning, double mhz) {
    const Hertz frequency = Mhz2Hertz(mhz);
    const Hertz quarters = std::min<Hertz>((frequency % Khz + Freq_Unit / 2) / 250, 3);
    Digits_Store(Vfo::Frequency.Of(tuning), (frequency - frequency % Khz + 250 * quarters) / Freq_Unit);
}

double Near_Lowest(Vfo_Range range) {
    return range.lowest + 0.025;
}

// Within the last MHz but one, unless the band is only one MHz wide.
double Near_Highest(Vfo_Range range) {
    return std::max(range.highest - 1 + 0.625, Near_Lowest(range));
}

// The band that the first digit names: 1 is VHF, any other UHF.
Vfo_Band Band_Of(const Row& tuning) {
    return Vfo::Frequency.Of(tuning).front() == 1 ? Vhf : Uhf;
}

}  // namespace

Vfo_Band Other(Vfo_Band band) {
    return band == Vhf ? Uhf : Vhf;
}

Vfo_Range Vfo_Range::Of(Vfo_Band band, const Band_Limits& limits) {
    constexpr int Highest_Mhz = 999;
    const Vfo_Range range =
        band == Vhf ? Vfo_Range{limits.Vhf_Min, limits.Vhf_Max} : Vfo_Range{limits.Uhf_Min, limits.Uhf_Max};
    return {range.lowest, std::min(range.highest, Highest_Mhz)};
}

bool Vfo_Range::Holds(const Row& tuning) const {
    return Vfo_Freq_In(tuning, lowest, highest);
}

QString Vfo_Range::Caption() const {
    return Is_Band() ? QString("%1 - %2.9950").arg(lowest).arg(highest) : QString();
}

QString Vfo_Freq_Text(const Row& tuning) {
    QString text;
    for (int place = 0; place < Vfo::Frequency.count; ++place) {
        if (place == 3)
            text += '.';
        if (const Byte digit = Vfo::Frequency.Of(tuning)[place]; digit <= 9)
            text += QString::number(digit);
    }
    return text;
}

bool Enter_Vfo_Freq(Row& tuning, const QString& text, Vfo_Range range) {
    if (!range.Is_Band())
        return false;
    const double mhz = Val(Narrow(text));
    if (mhz < range.lowest)
        Store(tuning, Near_Lowest(range));
    else if (mhz > range.highest)
        Store(tuning, Near_Highest(range));
    else
        Store(tuning, mhz);
    return mhz >= range.lowest && mhz <= range.highest;
}

void Fit_Vfo_Freq(Row& tuning, Vfo_Range range) {
    if (!range.Is_Band() || range.Holds(tuning))
        return;
    // What can be read of a damaged frequency is kept if it lies in the band.
    const double legible = Val(Narrow(Vfo_Freq_Text(tuning)));
    Store(tuning, legible >= range.lowest && legible < range.highest ? legible : Near_Lowest(range));
}

// What a band of the radio holds is kept, on the band shown where that one holds it too. Anything else is
// fitted into the band that its first digit names, or into the other where the radio lacks that one. What
// the fit stores may have the first digit of the other band, which then fits it in turn. Limits that let
// this come to rest do so within two fits on each band; past them each band holds only frequencies whose
// first digit names the other, and the band of the last fit, which holds the frequency, is kept.
Vfo_Band Rest_Vfo_Freq(Row& tuning, int shown, const Band_Limits& limits) {
    const auto holds = [&](Vfo_Band band) { return Vfo_Range::Of(band, limits).Holds(tuning); };
    for (const int band : {shown, int{Band_Of(tuning)}, int{Other(Band_Of(tuning))}})
        if ((band == Vhf || band == Uhf) && holds(static_cast<Vfo_Band>(band)))
            return static_cast<Vfo_Band>(band);

    const auto named = [&] {
        const Vfo_Band band = Band_Of(tuning);
        const auto is_band = [&](Vfo_Band which) { return Vfo_Range::Of(which, limits).Is_Band(); };
        return !is_band(band) && is_band(Other(band)) ? Other(band) : band;
    };
    Vfo_Band band = named();
    for (int fits = 1;; ++fits) {
        Fit_Vfo_Freq(tuning, Vfo_Range::Of(band, limits));
        if (named() == band || fits == 4)
            return band;
        band = named();
    }
}

QString Offset_Text(int khz) {
    return QString::number(khz).rightJustified(5, '0').insert(khz < 100'000 ? 2 : 3, '.') + "MHZ";
}

int Nearest_Offset_Position(const Row& tuning) {
    std::string khz;
    for (const Byte byte : Vfo::Offset.Of(tuning))
        khz += std::to_string(byte);
    return static_cast<int>(std::lrint(std::min<double>(Val(khz) / Offset_Step_Khz, Offset_Count - 1)));
}

}  // namespace zarvo
