/*
 * Applies texts typed into the channel grid to the channel's bytes. Both frequency entries go
 * through Store_Freq(), which always stores something, the typed value or a replacement, and
 * reports which; the callers then decide about the TX side and the message. Tones and names are
 * first turned into a storable form, and names are written separately by Store_Name().
 */
#include "editors/channels/channel_entry.h"

#include <cmath>

#include "editors/entry_messages.h"
#include "model/channels.h"
#include "model/frequency.h"
#include "platform/qt_strings.h"

namespace zarvo {
namespace {

constexpr Message Rx_First{{"请先输入接收频率 ！", "Please input the receive frequency in advance."}};
constexpr Message Tx_Out_Of_Range{{"发射频率超出范围 ！", "Over the range of transmit frequency ."}};

bool Is_Blank(const Freq_Entry& entry) {
    return Trim(entry.text).isEmpty();
}

// False if it was out of range, and the limit was stored in its place.
bool Store_Freq(std::span<Byte> bcd, const Freq_Entry& entry, const Band_Limits& limits) {
    const double mhz = Val(Narrow(entry.text));
    // Only the check is eased, not the value: with a VHF limit of 174, leaving the cell with 174.5
    // tests 174 but stores 174.5.
    const bool lenient = entry.by == Confirmed_By::Leaving && std::floor(mhz) == limits.Vhf_Max;
    const bool in_range = limits.Hold(lenient ? limits.Vhf_Max : mhz);

    Hertz frequency = Mhz2Hertz(in_range ? mhz : limits.Lowest_In_Band());
    // Enter also rounds down to a multiple of Freq_Unit, while leaving the cell skips this step.
    if (entry.by == Confirmed_By::Enter)
        frequency -= frequency % Freq_Unit;
    Cov_Freq2Dat(Freq_Text(frequency), bcd);
    return in_range;
}

}  // namespace

std::optional<Message> Enter_Rx_Freq(Image& image, int channel, const Freq_Entry& entry,
                                     const Band_Limits& limits) {
    if (Is_Blank(entry)) {
        Chann_Row_Erase(image, channel);
        return std::nullopt;
    }
    Row& record = Chann_Rec(image, channel);
    // Must be read before the defaults are filled in, after which the record no longer counts as
    // empty.
    const bool is_new = Chann::Is_Empty(record);
    if (is_new)
        Chann_Row_Default(image, channel);

    const bool in_range = Store_Freq(Chann::Rx_Freq.Of(record), entry, limits);
    // TX follows RX except in one case: an existing channel whose cell was left with a value out
    // of range keeps its TX frequency.
    if (in_range || is_new || entry.by == Confirmed_By::Enter)
        std::ranges::copy(Chann::Rx_Freq.Of(record), Chann::Tx_Freq.Of(record).begin());
    return in_range ? std::nullopt : std::optional(Rx_Out_Of_Range);
}

std::optional<Message> Enter_Tx_Freq(Row& record, const Freq_Entry& entry, const Band_Limits& limits) {
    if (Is_Blank(entry)) {
        Erase(Chann::Tx_Freq.Of(record));
        Chann::Tx_Tone.Set(record, Erased_Word);
        return std::nullopt;
    }
    if (Chann::Is_Empty(record))
        return Rx_First;
    if (Store_Freq(Chann::Tx_Freq.Of(record), entry, limits))
        return std::nullopt;
    // The frequency has already been replaced by this point. Leaving the cell also clears the TX
    // tone, while Enter keeps it.
    if (entry.by == Confirmed_By::Leaving)
        Chann::Tx_Tone.Set(record, Erased_Word);
    return Tx_Out_Of_Range;
}

std::optional<Tone_Word> Typed_Tone(const QString& text) {
    const double hertz = Val(Narrow(text));
    // The number is tried first, so a tone in this range needs no entry in the list. Anything
    // else, such as 260, is looked up as a name.
    if (hertz >= 60 && hertz <= 259.9)
        return Word_Of_Ctcss(hertz);
    if (const std::optional<int> entry = Tone_Entry(Narrow(text)))
        return Word_Of_Tone(*entry);
    return std::nullopt;
}

QString Typed_Name(const QString& text) {
    // Trimmed again after the cut, which may end on a blank: "ABCDE FG" is cut to "ABCDE " and
    // becomes "ABCDE".
    return Trim(Upper_Case(Left(Trim(text), Chann::Name.count)));
}

void Store_Name(Row& name, const QString& typed_name) {
    const std::span<Byte> bytes = Chann::Name.Of(name);
    // Clears what a longer earlier name would leave behind. With "AB-1", the third byte stays
    // erased and the 1 keeps its fourth place.
    Erase(bytes);
    std::ranges::transform(Narrow(typed_name), bytes.begin(),
                           [](Byte code) { return Chann::Is_Name_Character(code) ? code : Erased; });
}

}  // namespace zarvo
