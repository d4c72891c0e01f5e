// Texts in two languages, and numbers read from and written as text whatever the user's locale.
#pragma once

#include <string>
#include <string_view>

namespace zarvo {

// A caption or message in UTF-8. Most stand next to the window that shows them.
struct Text {
    const char* chn;
    const char* eng;

    constexpr Text(const char* both = "") : chn(both), eng(both) {}
    constexpr Text(const char* chinese, const char* english) : chn(chinese), eng(english) {}

    constexpr const char* In(bool chinese) const { return chinese ? chn : eng; }
};

std::string_view Trim(std::string_view text);

// The number that the text begins with, blanks skipped; 0 when it begins with none.
double Val(std::string_view text);

// 885 is "88.5", 1000 is "100.0".
std::string Tenths_Text(int tenths);

}  // namespace zarvo
