#include "model/fm.h"

#include <algorithm>

#include "model/text.h"

namespace zarvo {
namespace {

struct Factory_Station {
    int station;
    Hertz khz;
    const char* name;
};

constexpr Factory_Station Factory_Stations[] = {
    {0, 88'900, "KVNEW"},   {1, 90'400, "CCTV1"},   {3, 92'300, "JTZS2"},
    {5, 95'500, "KVBBC"},   {7, 96'900, "CCTV4"},   {9, 98'300, "FJQX"},
    {11, 103'900, "CCTV6"}, {13, 100'700, "DNZS3"}, {15, 105'900, "CCTV9"},
};

}  // namespace

bool FM::Is_Empty(const Row& record) {
    return Digits_Value(Frequency.Of(record).first(3)) == 0;
}

void FM::Make_Empty(Row& record) {
    FM_Freq2Dat(0, record);
    Erase(Name.Of(record));
}

void FM_Freq2Dat(Hertz frequency, Row& record) {
    Digits_Store(FM::Frequency.Of(record), frequency / Freq_Unit);
}

void FM_Name2Dat(std::string_view name, Row& record) {
    std::ranges::copy(Trim(name).substr(0, FM::Name.count), FM::Name.Of(record).begin());
}

void FM_Default(Image& image) {
    for (Row& record : FM_Block.Of(image))
        FM::Make_Empty(record);
    for (const Factory_Station& station : Factory_Stations) {
        FM_Freq2Dat(station.khz * Khz, FM_Rec(image, station.station));
        FM_Name2Dat(station.name, FM_Rec(image, station.station));
    }
}

}  // namespace zarvo
