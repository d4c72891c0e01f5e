#include "editors/options/vfo_entry.h"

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

}  // namespace

Vfo_Band Band_Of(const Row& tuning) {
    return Vfo::Frequency.Of(tuning).front() == 1 ? Vhf : Uhf;
}

Vfo_Range Vfo_Range::Of(Vfo_Band band, const Band_Limits& limits) {
    return band == Vhf ? Vfo_Range{limits.Vhf_Min, limits.Vhf_Max}
                       : Vfo_Range{limits.Uhf_Min, limits.Uhf_Max};
}

QString Vfo_Range::Caption() const {
    return QString("%1 - %2.9950").arg(lowest).arg(highest);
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
    const double mhz = Val(Narrow(text));
    if (mhz < range.lowest)
        Store(tuning, Near_Lowest(range));
    else if (mhz > range.highest)
        Store(tuning, range.highest - 1 + 0.625);
    else
        Store(tuning, mhz);
    return mhz >= range.lowest && mhz <= range.highest;
}

void Fit_Vfo_Freq(Row& tuning, Vfo_Range range) {
    const Hertz stored = Digits_Value(Vfo::Frequency.Of(tuning)) * Freq_Unit;
    const bool in_caption = stored >= range.lowest * Mhz && stored <= range.highest * Mhz + 995 * Khz;
    if (Are_Digits(Vfo::Frequency.Of(tuning)) && in_caption)
        return;
    // What can be read of a damaged frequency is kept if it lies in the band.
    const double legible = Val(Narrow(Vfo_Freq_Text(tuning)));
    Store(tuning, legible >= range.lowest && legible < range.highest ? legible : Near_Lowest(range));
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
