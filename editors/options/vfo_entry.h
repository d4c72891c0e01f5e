// A VFO frame's frequency and offset as texts, and what an entry does to their digits.
#pragma once

#include <QString>

#include "model/bands.h"
#include "model/image.h"

namespace zarvo {

// The band is not stored: it follows from the frequency's first digit.
enum Vfo_Band { Vhf, Uhf };
Vfo_Band Band_Of(const Row& tuning);

// In whole MHz.
struct Vfo_Range {
    int lowest;
    int highest;

    static Vfo_Range Of(Vfo_Band band, const Band_Limits& limits);
    QString Caption() const;
};

// Bytes that are no digits are left out.
QString Vfo_Freq_Text(const Row& tuning);

// False if the entry was out of range, and a frequency just inside was stored in its place.
bool Enter_Vfo_Freq(Row& tuning, const QString& text, Vfo_Range range);

// Replaces a frequency that is erased or outside the range; a good one is not touched.
void Fit_Vfo_Freq(Row& tuning, Vfo_Range range);

// The offset list counts in steps of 50 kHz.
inline constexpr int Offset_Count = 2000;
inline constexpr int Offset_Step_Khz = 50;
QString Offset_Text(int khz);

// The list position that stands in for an offset whose bytes are not all digits.
int Nearest_Offset_Position(const Row& tuning);

}  // namespace zarvo
