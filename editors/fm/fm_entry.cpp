/*
 * Converts between an FM station's row and the texts of its two cells. Names are filtered when
 * typed and again when shown, so stray bytes in a row do not reach the grid. Store_FM_Name needs a
 * name already cut to FM_Name_Length.
 */
#include "editors/fm/fm_entry.h"

#include "model/fm.h"
#include "model/text.h"
#include "platform/qt_strings.h"

namespace zarvo {
namespace {

bool Fits_A_Name(QChar character) {
    return character.unicode() < Erased && character.isPrint();
}

}  // namespace

QString Cov_Freq(const Row& record) {
    if (FM::Is_Empty(record))
        return {};
    return Qt_Text(Freq_Text(Digits_Value(FM::Frequency.Of(record)) * Freq_Unit));
}

QString FM_Name_Text(const Row& record) {
    QString name;
    if (!FM::Is_Empty(record))
        for (const Byte code : FM::Name.Of(record))
            if (const QChar character(code); Fits_A_Name(character) && !character.isSpace())
                name += character;
    return name;
}

bool Enter_FM_Freq(Row& record, const QString& text) {
    const bool blank = Trim(text).isEmpty();
    // A new station does not inherit what an empty row happened to hold.
    if (blank || FM::Is_Empty(record))
        FM::Make_Empty(record);
    if (blank)
        return true;
    const double mhz = Val(Narrow(text));
    const bool in_range = mhz >= FM_Freq_Min && mhz <= FM_Freq_Max;
    // Entering 120 stores 87 MHz and returns false, while 87 and 108 themselves are accepted.
    FM_Freq2Dat(Mhz2Hertz(in_range ? mhz : FM_Freq_Min), record);
    return in_range;
}

QString Typed_FM_Name(const QString& text) {
    QString name;
    for (const QChar character : text)
        if (Fits_A_Name(character))
            name += Fits_A_Name(character.toUpper()) ? character.toUpper() : character;
    return Trim(name);
}

void Store_FM_Name(Row& record, const QString& name) {
    // Indexed by name length: two characters go to bytes 3 and 4, six start at byte 0. A longer
    // name makes at() throw.
    constexpr std::array<int, FM_Name_Length + 1> indent_by_length{0, 3, 3, 2, 2, 1, 0};
    const std::span<Byte> bytes = FM::Name.Of(record);
    Erase(bytes);
    std::ranges::copy(Narrow(name), bytes.subspan(indent_by_length.at(name.size())).begin());
}

}  // namespace zarvo
