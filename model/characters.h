// Single characters as the user types them, and the codes that the radio stores for them.
// A code without a character gives the empty text.
#pragma once

#include <string>
#include <string_view>

#include "model/image.h"

namespace zarvo {

// DTMF digits; any other character is stored as Erased.
std::string Cov_Dtmf2Chr(int code);
Byte Cov_Chr2Dtmf(char character);

// Five-tone digits 0 to F; any other character is stored as Erased, and shown as a blank.
Byte Cov_Hex2Val(char character);
char Tone5_Code2Chr(int code);

// The power-on message knows digits, capitals, "+", "-" and the blank.
inline constexpr Byte No_Message_Character = 11;
std::string Cov_Byte2Chr(Byte code);
Byte Cov_Chr2Byte(char character);

// A row of DTMF digits. Bytes that are no digit leave no gap in the text.
std::string Dtmf_Text(const Row& row);
void Dtmf_Store(Row& row, std::string_view text);

}  // namespace zarvo
