// A VFO frame's frequency and offset as texts, and what an entry does to their digits.
#pragma once

#include <QString>

#include "model/bands.h"
#include "model/image.h"

namespace zarvo {

// The band list's two positions, which stand for the radio's band A and band B.
enum Vfo_Band { Vhf, Uhf };
Vfo_Band Other(Vfo_Band band);

// In whole MHz. A band holds its frequencies up to the end of its highest MHz.
struct Vfo_Range {
    int lowest;
    int highest;

    // Within the three MHz digits that the radio stores.
    static Vfo_Range Of(Vfo_Band band, const Band_Limits& limits);
    // A band that the radio does not have holds no frequency, and nothing is fitted into it.
    bool Is_Band() const { return zarvo::Is_Band(lowest, highest); }
    bool Holds(const Row& tuning) const;
    // Empty where the radio has no such band.
    QString Caption() const;
};

// Bytes that are no digits are left out.
QString Vfo_Freq_Text(const Row& tuning);

// False if the entry was out of range, and a frequency just inside was stored in its place. Nothing is
// stored where the range is no band.
bool Enter_Vfo_Freq(Row& tuning, const QString& text, Vfo_Range range);

// Replaces a frequency that is erased or outside the range; a good one is not touched.
void Fit_Vfo_Freq(Row& tuning, Vfo_Range range);

// The band that a frame shows for the frequency stored, which it fits into that band where no band of the
// radio holds it. `shown` is the band shown until now, or -1.
Vfo_Band Rest_Vfo_Freq(Row& tuning, int shown, const Band_Limits& limits);

// The offset list counts in steps of 50 kHz.
inline constexpr int Offset_Count = 2000;
inline constexpr int Offset_Step_Khz = 50;
QString Offset_Text(int khz);

// The list position that stands in for an offset whose bytes are not all digits.
int Nearest_Offset_Position(const Row& tuning);

}  // namespace zarvo
