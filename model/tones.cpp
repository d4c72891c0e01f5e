#include "model/tones.h"

#include <cmath>

#include "model/text.h"

namespace zarvo {
namespace {

// In tenths of a hertz.
constexpr std::array Ctcss{
    670,  693,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,  1000, 1035, 1072, 1109, 1148,
    1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514, 1567, 1598, 1622, 1655, 1679, 1713, 1738, 1773, 1799,
    1835, 1862, 1899, 1928, 1966, 1995, 2035, 2065, 2107, 2181, 2257, 2291, 2336, 2418, 2503, 2541,
};

// The three octal digits of each code, written as they are read.
constexpr std::array Dcs{
    23,  25,  26,  31,  32,  36,  43,  47,  51,  53,  54,  65,  71,  72,  73,  74,  114, 115, 116, 122, 125,
    131, 132, 134, 143, 145, 152, 155, 156, 162, 165, 172, 174, 205, 212, 223, 225, 226, 243, 244, 245, 246,
    251, 252, 255, 261, 263, 265, 266, 271, 274, 306, 311, 315, 325, 331, 332, 343, 346, 351, 356, 364, 365,
    371, 411, 412, 413, 423, 431, 432, 445, 446, 452, 454, 455, 462, 464, 465, 466, 503, 506, 516, 523, 526,
    532, 546, 565, 606, 612, 624, 627, 631, 632, 645, 654, 662, 664, 703, 712, 723, 731, 732, 734, 743, 754,
};

constexpr int Ctcss_Count = Ctcss.size();
constexpr int Dcs_Count = Dcs.size();
static_assert(Tone_Count == 1 + Ctcss_Count + 2 * Dcs_Count);

}  // namespace

std::string Tone_Name(int entry) {
    if (entry == 0)
        return "   OFF      ";
    if (entry <= Ctcss_Count) {
        const std::string tone = Tenths_Text(Ctcss[entry - 1]);
        return (entry <= 9 ? "   " : "  ") + tone + (entry <= 12 ? "    " : "   ");
    }
    const int code = entry - Ctcss_Count - 1;
    const std::string digits = std::to_string(1000 + Dcs[code % Dcs_Count]).substr(1);
    return (entry <= 99 ? "  D" : " D") + digits + (code < Dcs_Count ? "N   " : "I   ");
}

std::optional<int> Tone_Entry(std::string_view name) {
    for (int entry = 0; entry < Tone_Count; ++entry)
        if (Trim(Tone_Name(entry)) == Trim(name))
            return entry;
    return std::nullopt;
}

Tone_Word Word_Of_Tone(int entry) {
    if (entry == 0)
        return 0;
    return entry <= Ctcss_Count ? Ctcss[entry - 1] : entry - Ctcss_Count;
}

Tone_Word Word_Of_Ctcss(double hertz) {
    return static_cast<Tone_Word>(std::lrint(10 * hertz));
}

std::optional<int> Dcs_Entry(Tone_Word word) {
    if (word < 1 || word > 2 * Dcs_Count)
        return std::nullopt;
    return word + Ctcss_Count;
}

void Cov_Ctcss2Dat(std::string_view tone, Row& row, Word_Field field) {
    const double hertz = Val(tone);
    if (tone == "FF")
        field.Set(row, Erased_Word);
    else if (hertz > 0 && hertz < 255)
        field.Set(row, Word_Of_Ctcss(hertz));
}

}  // namespace zarvo
