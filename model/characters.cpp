/*
 * Converts between typed characters and stored codes. DTMF and five-tone digits are coded by their
 * position in a string, message characters by their own character code. Letters are made capital
 * before they are looked up.
 */
#include "model/characters.h"

#include <algorithm>

#include "model/text.h"

namespace zarvo {
namespace {

// In these two a character's position is its code.
constexpr std::string_view Dtmf_Digits = "D1234567890*#ABC";
constexpr std::string_view Hex_Digits = "0123456789ABCDEF";

// Searched for membership only; the order has no meaning.
constexpr std::string_view Message_Characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ+- ";

// Not toupper, which asks the locale.
char Capital(char character) {
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}

Byte Code_In(std::string_view digits, char character) {
    // The same letter differs by alphabet: "c" is 15 in DTMF and 12 in hex.
    const auto position = digits.find(Capital(character));
    return position == std::string_view::npos ? Erased : static_cast<Byte>(position);
}

bool Is_Message_Character(char character) {
    return Message_Characters.find(character) != std::string_view::npos;
}

}  // namespace

std::string Cov_Dtmf2Chr(int code) {
    return code >= 0 && code < std::ssize(Dtmf_Digits) ? std::string(1, Dtmf_Digits[code]) : "";
}

Byte Cov_Chr2Dtmf(char character) {
    return Code_In(Dtmf_Digits, character);
}

Byte Cov_Hex2Val(char character) {
    return Code_In(Hex_Digits, character);
}

char Tone5_Code2Chr(int code) {
    // A blank rather than nothing, so the result is always one character.
    return code >= 0 && code < std::ssize(Hex_Digits) ? Hex_Digits[code] : ' ';
}

std::string Cov_Byte2Chr(Byte code) {
    const auto character = static_cast<char>(code);
    return Is_Message_Character(character) ? std::string(1, character) : "";
}

Byte Cov_Chr2Byte(char character) {
    const char capital = Capital(character);
    return Is_Message_Character(capital) ? static_cast<Byte>(capital) : No_Message_Character;
}

std::string Dtmf_Text(const Row& row) {
    std::string text;
    for (const Byte code : row)
        text += Cov_Dtmf2Chr(code);
    return text;
}

void Dtmf_Store(Row& row, std::string_view text) {
    // Erasing first leaves the places after a short text erased. Longer text is cut to the row. A
    // wrong character keeps its place as Erased: "7x1" is stored as 7, Erased, 1 and read back as
    // "71".
    Erase(row);
    std::ranges::transform(Trim(text).substr(0, row.size()), row.begin(), Cov_Chr2Dtmf);
}

}  // namespace zarvo
