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

// Character by character, so that a text keeps its length: "ß" stays "ß" rather than becoming "SS".
inline QString Upper_Case(const QString& text) {
    QString upper = text;
    for (QChar& character : upper)
        character = character.toUpper();
    return upper;
}

// One byte for each character, so that positions hold; "?" stands for one that does not fit.
inline std::string Narrow(const QString& text) {
    return text.toLatin1().toStdString();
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
