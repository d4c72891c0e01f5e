#include "editors/alignment/adj_entry.h"

#include <cmath>

#include "platform/qt_strings.h"

namespace zarvo {
namespace {

constexpr Text Below_Band{"下限频率不可小于该频段最低工作频率",
                          "Receive frequency of lower limit can't less than the lowest of work frequency. "};
constexpr Text Above_Band{"上限频率不可大于该频段最大工作频率",
                          "The upper limit can't be more than the highest work frequency of the band."};
constexpr Text Above_Upper{
    "下限频率不可大于该频段上限频率",
    "Receive frequency of lower limit can't more than receive frequency of upper limit."};
constexpr Text Below_Lower{"上限频率不可小于该频段下限频率", Above_Upper.eng};

double Value_Of(const QString& text) {
    return Val(Narrow(text));
}

// Past the checks against the band, this is all that the three digits of a limit still need.
bool Is_Whole_Mhz(const QString& text) {
    return Value_Of(text) == std::trunc(Value_Of(text));
}

// The band's other limit, as far as it holds this one back. One outside the band, as a radio or a file
// may give it, holds it back no further than the band's own bound: else no value could leave the box.
double Other_Limit(int band, const QString& text, int bound) {
    const double mhz = Value_Of(text);
    return mhz >= Freq_Min[band] && mhz <= Freq_Max[band] ? mhz : bound;
}

}  // namespace

std::optional<int> Typed_Value(const QString& text, int highest) {
    const bool digits = std::ranges::all_of(Trim(text), [](QChar key) { return key >= '0' && key <= '9'; });
    bool fits = true;
    const int value = Trim(text).isEmpty() ? 0 : text.toInt(&fits);
    return digits && fits && value <= highest ? std::optional(value) : std::nullopt;
}

int Limit_Mhz(const QString& text) {
    return static_cast<int>(Value_Of(text));
}

std::optional<Text> Lower_Limit_Fault(int band, const QString& lower, const QString& upper) {
    if (Value_Of(lower) < Freq_Min[band])
        return Below_Band;
    if (Value_Of(lower) > Other_Limit(band, upper, Freq_Max[band]))
        return Above_Upper;
    return Is_Whole_Mhz(lower) ? std::nullopt : std::optional(Below_Band);
}

std::optional<Text> Upper_Limit_Fault(int band, const QString& lower, const QString& upper) {
    if (Value_Of(upper) > Freq_Max[band])
        return Above_Band;
    if (Other_Limit(band, lower, Freq_Min[band]) > Value_Of(upper))
        return Below_Lower;
    return Is_Whole_Mhz(upper) ? std::nullopt : std::optional(Above_Band);
}

}  // namespace zarvo
