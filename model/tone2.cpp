#include "model/tone2.h"

#include <cmath>

namespace zarvo {
namespace {

struct Factory_Pair {
    int code;
    int first_hz;
    int second_hz;
};

constexpr Factory_Pair Factory_Pairs[] = {
    {0, 1981, 1124},  {1, 1358, 1446},  {2, 1540, 1640},  {11, 2200, 970},
    {12, 1060, 1160}, {13, 1400, 1530}, {14, 1670, 1830},
};

struct Factory_Tones {
    int code;
    std::array<int, Tone2::Tone_Count> hertz;
};

constexpr Factory_Tones Factory_Decoders[] = {
    {0, {1981, 1124, 1197, 1275}},
    {1, {1358, 1446, 1540, 1640}},
    {13, {2200, 970, 1060, 1160}},
    {14, {1400, 1530, 1670, 1830}},
};

}  // namespace

void Tone2_Pair2Dat(Image& image, int code, int first_hz, int second_hz) {
    Row& row = Tone2::Encode_Row(image, code);
    Tone2::Encode_Tone(0).Set(row, first_hz);
    Tone2::Encode_Tone(1).Set(row, second_hz);
}

void Tone2_Freq2Dat(Image& image, int code, int tone, int hertz) {
    Row& row = Tone2::Tone_Row(image, code);
    Tone2::Tone_Hertz(tone).Set(row, hertz);
    Tone2::Tone_Divider(tone).Set(row, static_cast<int>(std::lround(1000.0 / hertz / Tick_Ms)));
}

void Tone2_Freq_Erase(Image& image, int code, int tone) {
    Row& row = Tone2::Tone_Row(image, code);
    Tone2::Tone_Hertz(tone).Set(row, Erased_Word);
    Tone2::Tone_Divider(tone).Set(row, Erased_Word);
}

void Tone2_Default(Image& image) {
    Erase(Tone2_Block.Of(image));
    for (const Factory_Pair& pair : Factory_Pairs)
        Tone2_Pair2Dat(image, pair.code, pair.first_hz, pair.second_hz);
    Put(Tone2::Timing_Row(image), {60, 60, 30});

    for (const int code : {0, 1, 13})
        Put(Tone2::Decode_Row(image, code), {0, 1, 1, 4, 2, 2, 8, 3, 3, 9, 0, 4});
    Put(Tone2::Decode_Row(image, 14), {9, 0, 4, 8, 3, 3, 4, 2, 2, 0, 1, 1});
    for (const Factory_Tones& decoder : Factory_Decoders)
        for (int tone = 0; tone < Tone2::Tone_Count; ++tone)
            Tone2_Freq2Dat(image, decoder.code, tone, decoder.hertz[tone]);
    Tone2::Reset_Time(image).Set(59);
}

}  // namespace zarvo
