#include "model/image.h"

#include <algorithm>

namespace zarvo {

void Erase(std::span<Byte> bytes) {
    std::ranges::fill(bytes, Erased);
}

void Erase(std::span<Row> rows) {
    for (Row& row : rows)
        row.fill(Erased);
}

bool Is_Erased(std::span<const Byte> bytes) {
    return std::ranges::all_of(bytes, [](Byte byte) { return byte == Erased; });
}

void Put(std::span<Byte> bytes, std::initializer_list<Byte> values) {
    std::ranges::copy(values, bytes.first(values.size()).begin());
}

std::int64_t Digits_Value(std::span<const Byte> digits) {
    std::int64_t value = 0;
    for (const Byte digit : digits)
        value = 10 * value + digit;
    return value;
}

void Digits_Store(std::span<Byte> digits, std::int64_t value) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, value /= 10)
        *digit = static_cast<Byte>(value % 10);
}

bool Are_Digits(std::span<const Byte> bytes) {
    return std::ranges::all_of(bytes, [](Byte byte) { return byte <= 9; });
}

}  // namespace zarvo
