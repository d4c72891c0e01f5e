#include "model/text.h"

#include <charconv>

namespace zarvo {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

double Val(std::string_view text) {
    std::string number(text);
    std::erase(number, ' ');
    const bool negative = number.starts_with('-');
    if (negative || number.starts_with('+'))
        number.erase(0, 1);

    // from_chars would also take "inf" and "nan". A number too large for it leaves the 0 standing.
    double value = 0;
    if (number.find_first_of("0123456789.") == 0)
        std::from_chars(number.data(), number.data() + number.size(), value);
    return negative ? -value : value;
}

std::string Tenths_Text(int tenths) {
    return std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10);
}

}  // namespace zarvo
