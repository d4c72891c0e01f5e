// The two-tone tables' bytes as texts, and what a typed tone does to them.
#pragma once

#include <QStringList>

#include "model/tone2.h"

namespace zarvo {

QString Encode_Tone_Text(const Row& row, int which);
QString Decode_Tone_Text(const Row& row, int tone);

// A text that is no tone from 300 to 3000 Hz clears the tone. False if it was not blank either.
bool Enter_Encode_Tone(Row& row, int which, const QString& text);
bool Enter_Decode_Tone(Image& image, int code, int tone, const QString& text);

// What can be picked for one byte of a decode entry, and what its cell shows.
QStringList Entry_Items(Tone2::Entry_Byte kind, bool chinese);
Byte Entry_Value(Tone2::Entry_Byte kind, int position);
QString Entry_Text(Tone2::Entry_Byte kind, Byte value, bool chinese);

}  // namespace zarvo
