/*
 * Erases channels, gives them their default settings and checks their frequencies against the
 * radio's bands. The factory set and a single new channel share Default_Settings, which leaves the
 * frequency bytes alone, so frequencies can be stored before or after it.
 */
#include "model/channels.h"

#include <algorithm>

#include "model/frequency.h"
#include "model/tones.h"

namespace zarvo {
namespace {

struct Factory_Channel {
    int number;
    const char* frequency;
    const char* tone;
};

constexpr Factory_Channel Factory_Channels[] = {
    {0, "155.025", "67.0"}, {1, "136.1", "100.0"}, {2, "173.95", "127.3"}, {3, "400.025", "203.5"},
    {4, "479.95", "FF"},    {5, "436.5", "250.3"}, {6, "155.5", "D754I"},  {199, "480.625", "FF"},
};

void Default_Settings(Row& record) {
    // Clears bytes 8 to the end. The scan bit has to follow, or the fill would wipe it.
    std::fill(record.begin() + Chann::Rx_Tone.byte, record.end(), 0);
    Chann::Scan_Add.Set(record, 1);
}

bool Is_Outside(std::span<const Byte> bcd, const Band_Limits& limits) {
    // The division drops the fraction, so 174.9 MHz counts as 174 and passes a limit of 174. An
    // erased frequency is never outside.
    const Hertz whole_mhz = Bcd_Value(bcd) / Mhz;
    return !Is_Erased(bcd) && !limits.Hold(static_cast<double>(whole_mhz));
}

}  // namespace

void Chann_Row_Erase(Image& image, int channel) {
    Erase(Chann_Rec(image, channel));
    Erase(Chann_Name(image, channel));
}

void Chann_Row_Default(Image& image, int channel) {
    Default_Settings(Chann_Rec(image, channel));
    Erase(Chann_Name(image, channel));
}

void Chann_Default(Image& image) {
    // Channels that the table does not list stay erased.
    Erase(Chann_Block.Of(image));
    for (const Factory_Channel& channel : Factory_Channels) {
        Row& record = Chann_Rec(image, channel.number);
        Default_Settings(record);
        for (const Byte_Run frequency : {Chann::Rx_Freq, Chann::Tx_Freq})
            Cov_Freq2Dat(channel.frequency, frequency.Of(record));
        for (const Word_Field tone : {Chann::Rx_Tone, Chann::Tx_Tone}) {
            // A leading "D" marks a tone to look up in the tone table; the rest, "FF" included, go
            // to Cov_Ctcss2Dat.
            if (channel.tone[0] == 'D')
                tone.Set(record, Word_Of_Tone(Tone_Entry(channel.tone).value()));
            else
                Cov_Ctcss2Dat(channel.tone, record, tone);
        }
    }
}

bool Chann_Is_In_Band(const Row& record, const Band_Limits& limits) {
    return !Is_Outside(Chann::Rx_Freq.Of(record), limits) && !Is_Outside(Chann::Tx_Freq.Of(record), limits);
}

std::optional<int> Chann_Band_Check(const Image& image, const Band_Limits& limits) {
    // Goes up from channel 0, so the lowest failing number is returned; empty channels pass.
    for (int channel = 0; channel < Chann_Count; ++channel)
        if (!Chann_Is_In_Band(image[Chann_Block.first + channel], limits))
            return channel;
    return std::nullopt;
}

}  // namespace zarvo
