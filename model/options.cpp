#include "model/options.h"

#include <algorithm>

#include "model/characters.h"
#include "model/frequency.h"
#include "model/text.h"

namespace zarvo {
namespace {

struct Factory_Option {
    int slot;
    int value;
};

// clang-format off
constexpr Factory_Option Factory_Options[] = {
    {Opt_Slot_Tdr, 1},    {Opt_Slot_Sql_le, 5}, {Opt_Slot_tot, 5},     {Opt_Slot_Toa, 10},
    {Opt_Slot_Abr, 0},    {Opt_Slot_Beep, 1},   {Opt_Slot_Dtmfst, 3},  {Opt_Slot_Bcl, 0},
    {Opt_Slot_Sc_rev, 0}, {Opt_Slot_Ptt_id, 0}, {Opt_Slot_Ptt_lt, 10}, {Opt_Slot_Emc_Tp, 1},
    {Opt_Slot_Emc_Ch, 199}, {Opt_Slot_ring, 5}, {Opt_Slot_MDF_A, 0},   {Opt_Slot_MDF_B, 1},
    {Opt_Slot_Autolk, 0}, {Opt_Slot_PonMsg, 2}, {Opt_Slot_wt_led, 3},  {Opt_Slot_rx_led, 1},
    {Opt_Slot_tx_led, 2}, {Opt_Slot_REP_S, 0},  {Opt_Slot_REP_M, 0},
    // Slots that the radio needs and no control shows.
    {1, 2},  {3, 0},  {7, 0},  {10, 0}, {11, 0}, {12, 0}, {13, 0}, {20, 0},   {21, 0},
    {24, 0}, {36, 0}, {37, 0}, {38, 0}, {39, 0}, {40, 0}, {44, 0}, {132, 31}, {133, 1},
};
// clang-format on

std::span<Byte> Pon_Msg_Line(Image& image, int line) {
    return Byte_Run{.first = line * Pon_Msg_Length, .count = Pon_Msg_Length}.Of(
        Opt_Row(image, Opt_Slot_PON_MSG));
}

}  // namespace

std::string Pon_Msg_Text(Image& image, int line) {
    std::string text;
    for (const Byte code : Pon_Msg_Line(image, line))
        text += Cov_Byte2Chr(code);
    return std::string(Trim(text));
}

void Pon_Msg_Store(Image& image, int line, std::string_view text) {
    const std::span<Byte> bytes = Pon_Msg_Line(image, line);
    const std::string_view shown = Trim(text).substr(0, bytes.size());
    std::ranges::fill(bytes, ' ');
    std::ranges::transform(shown, bytes.subspan((bytes.size() - shown.size()) / 2).begin(), Cov_Chr2Byte);
}

void Opt_Default(Image& image, Pon_Msg message) {
    for (const Factory_Option& option : Factory_Options)
        Opt_Data(image, option.slot).Set(option.value);

    if (message == Pon_Msg::Present) {
        Erase(Opt_Row(image, Opt_Slot_PON_MSG));
        Pon_Msg_Store(image, 0, "WELCOM");
        Pon_Msg_Store(image, 1, "KORVAN");
    }
    Dtmf_Store(Opt_Row(image, Opt_Slot_ANI), "8D8D8");
    Dtmf_Store(Opt_Row(image, Opt_Slot_PttId_Begin), "12345");
    Dtmf_Store(Opt_Row(image, Opt_Slot_PttId_End), "98765");

    const Vfo_Rec a = Vfo_Rec::Of(image, 0);
    a.tuning = {1, 3, 6, 0, 2, 5, 0, 0, 0, 1, 0, 6, 5, 5, 0, 0};
    Put(a.settings, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const Vfo_Rec b = Vfo_Rec::Of(image, 1);
    b.tuning = {4, 7, 0, 6, 2, 5, 0, 0, 0, 0, 1, 6, 2, 5, 0, 0};
    Put(b.settings, {0, 0, 0, 0, 14, 0, 0, 0, 0, 0, 0, 0});
}

bool Vfo_Freq_In(const Row& tuning, int lowest, int highest) {
    const std::span<const Byte> digits = Vfo::Frequency.Of(tuning);
    const Hertz stored = Digits_Value(digits) * Freq_Unit;
    return Is_Band(lowest, highest) && Are_Digits(digits) && stored >= lowest * Mhz &&
           stored <= highest * Mhz + 995 * Khz;
}

bool Vfo_Is_In_Band(const Row& tuning, const Band_Limits& limits) {
    return Vfo_Freq_In(tuning, limits.Vhf_Min, limits.Vhf_Max) ||
           Vfo_Freq_In(tuning, limits.Uhf_Min, limits.Uhf_Max);
}

}  // namespace zarvo
