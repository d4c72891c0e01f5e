// Between the model's strings and Qt's.
#pragma once

#include <QStringList>

#include <string>
#include <string_view>

namespace zarvo {

inline QString Qt_Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), std::ssize(utf8));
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
