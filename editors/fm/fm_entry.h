// An FM station's row as two texts, and what a typed text does to the row.
#pragma once

#include <QString>

#include "model/image.h"

namespace zarvo {

inline constexpr int FM_Freq_Min = 87;
inline constexpr int FM_Freq_Max = 108;
inline constexpr int FM_Name_Length = 6;

// Both are empty for an empty station.
QString Cov_Freq(const Row& record);
QString FM_Name_Text(const Row& record);

// A blank text empties the station. False if it was out of range and the lowest frequency was stored.
bool Enter_FM_Freq(Row& record, const QString& text);

// Trimmed, in capitals, and without the characters that do not fit a byte.
QString Typed_FM_Name(const QString& text);

// Roughly centred, for the radio's display.
void Store_FM_Name(Row& record, const QString& name);

}  // namespace zarvo
