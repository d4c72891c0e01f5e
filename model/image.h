// The radio's memory as the PC holds it, and the ways to name a piece of one row.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace zarvo {

using Byte = std::uint8_t;

// What the radio's memory holds where nothing is stored.
inline constexpr Byte Erased = 255;

inline constexpr int Row_Bytes = 16;
inline constexpr int Image_Rows = 1025;

// Row r holds the radio addresses 16 r to 16 r + 15.
using Row = std::array<Byte, Row_Bytes>;
using Image = std::array<Row, Image_Rows>;

// A run of whole rows.
struct Region {
    int first;
    int count;

    constexpr int Address() const { return first * Row_Bytes; }
    std::span<Row> Of(Image& image) const { return std::span(image).subspan(first, count); }
};

// A run of bytes inside a row.
struct Byte_Run {
    int first;
    int count;

    std::span<Byte> Of(Row& row) const { return std::span(row).subspan(first, count); }
    std::span<const Byte> Of(const Row& row) const { return std::span(row).subspan(first, count); }
};

// A run of bits inside one byte of a row. Setting it leaves the byte's other bits alone.
struct Bit_Field {
    int byte;
    int shift = 0;
    int width = 8;

    constexpr int Mask() const { return ((1 << width) - 1) << shift; }
    constexpr int Get(const Row& row) const { return (row[byte] & Mask()) >> shift; }
    constexpr void Set(Row& row, int value) const {
        row[byte] = static_cast<Byte>((row[byte] & ~Mask()) | ((value << shift) & Mask()));
    }
};

// Sixteen bits inside a row, low byte first.
struct Word_Field {
    int byte;

    constexpr int Get(const Row& row) const { return row[byte] | row[byte + 1] << 8; }
    constexpr void Set(Row& row, int value) const {
        row[byte] = static_cast<Byte>(value);
        row[byte + 1] = static_cast<Byte>(value >> 8);
    }
};

inline constexpr int Erased_Word = 0xFFFF;

// One setting at its place in memory: what a control is bound to.
struct Field {
    Row& row;
    Bit_Field bits;

    int Get() const { return bits.Get(row); }
    void Set(int value) const { bits.Set(row, value); }
};

void Erase(std::span<Byte> bytes);
void Erase(std::span<Row> rows);
bool Is_Erased(std::span<const Byte> bytes);

// Stores `values` at the start of `bytes` and leaves the rest.
void Put(std::span<Byte> bytes, std::initializer_list<Byte> values);

// Numbers kept as one decimal digit a byte, highest first. A byte above 9 is weighted like a digit.
std::int64_t Digits_Value(std::span<const Byte> digits);
void Digits_Store(std::span<Byte> digits, std::int64_t value);
bool Are_Digits(std::span<const Byte> bytes);

}  // namespace zarvo
