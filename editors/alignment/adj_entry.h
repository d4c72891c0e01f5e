// What may be typed into the alignment table.
#pragma once

#include <QString>

#include <optional>

#include "model/text.h"

namespace zarvo {

// The bounds of the range page in MHz, for VHF and UHF.
inline constexpr std::array Freq_Min{130, 400};
inline constexpr std::array Freq_Max{179, 520};

// Digits only, up to `highest`. An empty box counts as 0.
std::optional<int> Typed_Value(const QString& text, int highest);

// The MHz of a limit box whose text has passed its check. Its text is read as every number is: the
// number that it begins with, blanks skipped, so "+450" is 450.
int Limit_Mhz(const QString& text);

// Why the limit that was just typed cannot stand beside the band's other one, if it cannot.
std::optional<Text> Lower_Limit_Fault(int band, const QString& lower, const QString& upper);
std::optional<Text> Upper_Limit_Fault(int band, const QString& lower, const QString& upper);

}  // namespace zarvo
