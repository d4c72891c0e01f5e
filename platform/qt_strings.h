// Between the model's strings and Qt's.
#pragma once

#include <QStringList>

#include <string>
#include <string_view>

namespace zarvo {

inline QString Qt_Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), std::ssize(utf8));
}

// Only plain blanks come off. A wide blank or a no-break space is something the user typed, and the
// rule that reads the text decides what it means.
inline QString Trim(const QString& text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == u' ')
        ++first;
    while (end > first && text[end - 1] == u' ')
        --end;
    return text.sliced(first, end - first);
}

// A character is a whole code point: an emoji or a rare Chinese character takes two QChars, and a
// length, a cut or a filter that counted those would split it in half.
inline qsizetype Length(const QString& text) {
    return std::ssize(text.toStdU32String());
}

// The first `count` characters.
inline QString Left(const QString& text, qsizetype count) {
    return QString::fromStdU32String(text.toStdU32String().substr(0, static_cast<std::size_t>(count)));
}

// Character by character, so that a text keeps its length: "ß" stays "ß" rather than becoming "SS".
inline QString Upper_Case(const QString& text) {
    std::u32string characters = text.toStdU32String();
    for (char32_t& character : characters)
        character = QChar::toUpper(character);
    return QString::fromStdU32String(characters);
}

// The byte that a character is on the wire, or 0 for one that has none.
inline char Latin1(char32_t character) {
    return character < 0x100 ? static_cast<char>(character) : '\0';
}

// One byte for each character, so that positions hold; "?" stands for one that does not fit.
inline std::string Narrow(const QString& text) {
    std::string bytes;
    for (const char32_t character : text.toStdU32String())
        bytes += character < 0x100 ? static_cast<char>(character) : '?';
    return bytes;
}

// The items of a list that counts.
inline QStringList Numbers(int first, int last, int step = 1) {
    QStringList items;
    for (int number = first; number <= last; number += step)
        items << QString::number(number);
    return items;
}

// The items name(0) to name(count - 1).
QStringList Items(int count, auto name) {
    QStringList items;
    items.reserve(count);
    for (int position = 0; position < count; ++position)
        items << name(position);
    return items;
}

}  // namespace zarvo
