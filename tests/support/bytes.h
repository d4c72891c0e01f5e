// Short ways to write down expected bytes.
#pragma once

#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/image.h"

namespace zarvo {

// "00 25 FF"
inline std::vector<Byte> Hex(const std::string& text) {
    std::vector<Byte> bytes;
    std::istringstream stream(text);
    for (int byte = 0; stream >> std::hex >> byte;)
        bytes.push_back(static_cast<Byte>(byte));
    return bytes;
}

// These bytes, and `fill` up to the end of the row.
inline Row Row_With(const std::vector<Byte>& bytes, Byte fill = Erased) {
    Row row;
    row.fill(fill);
    std::copy(bytes.begin(), bytes.end(), row.begin());
    return row;
}

inline std::vector<Byte> Slice(const Row& row, int first, int count) {
    return {row.begin() + first, row.begin() + first + count};
}

inline void Fill_Randomly(std::span<Row> rows, unsigned seed) {
    std::mt19937 random(seed);
    for (Row& row : rows)
        for (Byte& byte : row)
            byte = static_cast<Byte>(random());
}

// The new value of every byte that differs, by row and column.
using Changes = std::map<std::pair<int, int>, int>;
inline Changes Changed(std::span<const Row> before, std::span<const Row> after) {
    Changes changes;
    for (int row = 0; row < std::ssize(before); ++row)
        for (int column = 0; column < Row_Bytes; ++column)
            if (before[row][column] != after[row][column])
                changes[{row, column}] = after[row][column];
    return changes;
}

}  // namespace zarvo
