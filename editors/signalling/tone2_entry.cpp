/*
 * Turns the bytes and words of the two-tone tables into cell texts, and typed tones back into
 * stored ones. The pick lists come from Entry_Value and Entry_Text together, so an item reads just
 * as its stored byte will in the cell.
 */
#include "editors/signalling/tone2_entry.h"

#include <cmath>

#include "model/lang_text.h"
#include "platform/qt_strings.h"

namespace zarvo {
namespace {

constexpr int Alert_Count = 16;

// The position is the stored byte: "B-A" is 3.
const QStringList Pairs{"A-B", "A-C", "A-D", "B-A", "B-C", "B-D", "C-A", "C-B", "C-D", "D-A", "D-B", "D-C"};

bool Is_Tone(double hertz) {
    return hertz >= Tone2::Lowest_Hz && hertz <= Tone2::Highest_Hz;
}

QString Hertz_Text(int hertz) {
    return QString::number(hertz) + ".0";
}

QString Tone2_Pair2Text(Byte value) {
    // QStringList::value gives an empty text for a position past the end, so an erased byte needs
    // no test.
    return Pairs.value(value);
}

QString Tone2_Resp2Text(Byte value, bool chinese) {
    // Erased must be tested first, or it would fall under the out-of-range values, which show the
    // first name.
    return value == Erased ? "" : Tone2_Resp_Name[value < Tone2_Resp_Name.size() ? value : 0].In(chinese);
}

QString Tone2_Alert2Text(Byte value) {
    return value <= Alert_Count ? QString::number(value) : QString();
}

}  // namespace

QString Encode_Tone_Text(const Row& row, int which) {
    const int hertz = Tone2::Encode_Tone(which).Get(row);
    return Is_Tone(hertz) ? Hertz_Text(hertz) : QString();
}

QString Decode_Tone_Text(const Row& row, int tone) {
    const int hertz = Tone2::Tone_Hertz(tone).Get(row);
    // Unlike an encode tone, a stored value outside the tone range is still shown.
    return hertz == 0 || hertz == Erased_Word ? QString() : Hertz_Text(hertz);
}

// Tested as typed, then rounded with halves going up.
bool Enter_Encode_Tone(Row& row, int which, const QString& text) {
    // 299.6 is refused here, while Enter_Decode_Tone first rounds it to 300 and accepts it.
    const double hertz = Val(Narrow(text));
    Tone2::Encode_Tone(which).Set(row, Is_Tone(hertz) ? static_cast<int>(std::lround(hertz)) : 0);
    return Is_Tone(hertz) || Trim(text).isEmpty();
}

// Rounded with halves going to the even, then tested.
bool Enter_Decode_Tone(Image& image, int code, int tone, const QString& text) {
    const double hertz = std::nearbyint(Val(Narrow(text)));
    if (Is_Tone(hertz))
        Tone2_Freq2Dat(image, code, tone, static_cast<int>(hertz));
    else
        Tone2_Freq_Erase(image, code, tone);
    return Is_Tone(hertz) || Trim(text).isEmpty();
}

QStringList Entry_Items(Tone2::Entry_Byte kind, bool chinese) {
    // Indexed by kind, so the counts must stand in the order of Entry_Byte.
    const std::array<qsizetype, Tone2::Entry_Bytes> counts{Pairs.size(), Tone2_Resp_Name.size(), Alert_Count};
    return Items(static_cast<int>(counts.at(kind)),
                 [=](int position) { return Entry_Text(kind, Entry_Value(kind, position), chinese); });
}

Byte Entry_Value(Tone2::Entry_Byte kind, int position) {
    // Alerts are stored from 1: position 0 gives 1 and position 15 gives 16.
    return static_cast<Byte>(kind == Tone2::Alert ? position + 1 : position);
}

QString Entry_Text(Tone2::Entry_Byte kind, Byte value, bool chinese) {
    if (kind == Tone2::Pair)
        return Tone2_Pair2Text(value);
    return kind == Tone2::Response ? Tone2_Resp2Text(value, chinese) : Tone2_Alert2Text(value);
}

}  // namespace zarvo
