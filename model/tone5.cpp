#include "model/tone5.h"

#include "model/text.h"

namespace zarvo {
namespace {

struct Standard {
    std::string_view name;
    Byte factory_period;
    std::array<int, Tone5::Digit_Count> tenths_hz;  // digits 0 to 9, then A to F
};

// clang-format off
constexpr std::array<Standard, Tone5::Standard_Count> Standards{{
    {"CCIR1",  8, {19810, 11240, 11970, 12750, 13580, 14460, 15400, 16400, 17470, 18600,
                   24000,  9300, 22470,  9910, 21100, 10550}},
    {"CCIR2",  5, {19810, 11240, 11970, 12750, 13580, 14460, 15400, 16400, 17470, 18600,
                   24000,  9300, 22470,  9910, 21100, 10550}},
    {"PCCIR",  5, {19810, 11240, 11970, 12750, 13580, 14460, 15400, 16400, 17470, 18600,
                   10500,  9300, 24000,  9910, 21100,     0}},
    {"ZVEI1",  5, {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 22000,
                   28000,  8100,  9700,  8850, 26000,  6800}},
    {"ZVEI2",  5, {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 22000,
                    8850,  8100,  7400,  6800,  9700, 26000}},
    {"ZVEI3",  5, {22000,  9700, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000,
                    8850,     0,     0,     0, 24000,     0}},
    {"PZVEI",  5, {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 22000,
                    9700,  8100, 28000,  8850, 26000,  6800}},
    {"DZVEI",  5, {22000,  9700, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000,
                    8250,  7400, 26000,  8850, 24000,  6800}},
    {"PDZVEI", 5, {22000,  9700, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000,
                    8250,  8860, 26000,  8560, 24000,     0}},
    {"EEA",    2, {19810, 11240, 11970, 12750, 13580, 14460, 15400, 16400, 17470, 18600,
                   10550,  9300, 24000,  9910, 21100, 22470}},
    {"EIA",    1, { 6000,  7410,  8820, 10230, 11640, 13050, 14460, 15870, 17280, 18690,
                   21510, 24330, 20100, 22920,  4590, 10910}},
    {"EURO",   8, { 9798,  9031,  8325,  7674,  7074,  6520,  6010,  5540,  5107,  4708,
                       0,     0,     0,     0, 10629,     0}},
    {"CCITT",  5, { 4000,  6970,  7700,  8520,  9410, 12090, 13350, 14770, 16330, 18000,
                   19000, 20000, 21000, 22000, 23000,     0}},
    {"NATEL",  5, {16330,  6310,  6970,  7700,  8520,  9410, 10400, 12090, 13360, 14770,
                   19950,  5710, 22050, 24370, 18050, 26940}},
    {"MODAT",  2, { 6575,  7875,  9375, 10875, 12375, 13875, 15375, 16875, 18375, 19875,
                       0,     0,     0,     0,  4875,     0}},
}};
// clang-format on

constexpr int Tone_Clock_Tenths_Hz = 23'040'000;

// Each table has a row for every standard and a byte for every digit.
constexpr int Tone5_Freq_L = Tone5_Block.first;
constexpr int Tone5_Freq_H = Tone5_Block.first + 16;
constexpr int Tone5_Div_L = Tone5_Block.first + 32;
constexpr int Tone5_Div_H = Tone5_Block.first + 48;

// The largest whole number of clock ticks that is shorter than one period of the tone.
int Divider(int tenths_hz) {
    return tenths_hz == 0 ? 0 : (Tone_Clock_Tenths_Hz - 1) / tenths_hz;
}

}  // namespace

std::string_view Tone5_Std_Name(int standard) {
    return standard >= 0 && standard < Tone5::Standard_Count ? Standards[standard].name : "";
}

std::optional<int> Tone5_Std_Index(std::string_view name) {
    for (int standard = 0; standard < Tone5::Standard_Count; ++standard)
        if (Standards[standard].name == Trim(name))
            return standard;
    return std::nullopt;
}

std::string Tone5_Text(int standard, int digit) {
    std::string text = "   " + Tenths_Text(Standards[standard].tenths_hz[digit]);
    text.resize(11, ' ');
    return text;
}

void Tone5_Table_Init(Image& image) {
    for (int standard = 0; standard < Tone5::Standard_Count; ++standard) {
        for (int digit = 0; digit < Tone5::Digit_Count; ++digit) {
            const int tenths_hz = Standards[standard].tenths_hz[digit];
            const int hertz = tenths_hz / 10;
            const int divider = Divider(tenths_hz);
            image[Tone5_Freq_L + standard][digit] = static_cast<Byte>(hertz);
            image[Tone5_Freq_H + standard][digit] = static_cast<Byte>(hertz >> 8);
            image[Tone5_Div_L + standard][digit] = static_cast<Byte>(divider);
            image[Tone5_Div_H + standard][digit] = static_cast<Byte>(divider >> 8);
        }
    }
}

void Tone5_Default(Image& image) {
    Tone5_Table_Init(image);
    for (int standard = 0; standard < Tone5::Standard_Count; ++standard)
        Put(Tone5::Standard_Row(image, standard), {Standards[standard].factory_period, 0xA, 0xE});

    for (int code = 0; code < Tone5::Code_Count; ++code)
        Erase(Tone5::Code_Row(image, code));
    Tone5::Code_Row(image, 0) = {1, 2, 3, 4, 5, 3, 4, 5, 6, 7, 5, 6, 7, 8, 9, 0};
    Tone5::Code_Row(image, 14) = {2, 3, 4, 5, 6, 4, 5, 6, 7, 8, 6, 7, 8, 9, 0, 14};

    Row& settings = Tone5::Settings_Row(image);
    Erase(settings);
    Put(settings, {20, 20, 20, 0, Erased, Erased, Erased, Erased, 0, 0b001, 0b110, 59});
}

}  // namespace zarvo
