// The columns of the channel grid, and the text that each shows for a channel's bytes.
#pragma once

#include <QStringList>

#include "model/image.h"
#include "model/text.h"

namespace zarvo {

namespace Column {
enum {
    Number,
    Band,
    Rx_Freq,
    Tx_Freq,
    Rx_Tone,
    Tx_Tone,
    Tx_Power,
    Bandwidth,
    Ptt_Id,
    Busy_Lock,
    Scan_Add,
    Signal_Code,
    Opt_Signal,
    Mute_Mode,
    Scrambler,
    Name,
};
}  // namespace Column

inline constexpr Text Chann_Headings{
    "^信道号|^ 工作频段 |^接收频率(MHZ)|^发射频率(MHZ)|^QT/DQT 解码|^QT/DQT 编码|^发射功率|^信道带宽|^PTT-ID|"
    "^繁忙锁定|^扫描添加|^信令码|^可选信令|^静音方式|^扰频|信 道 名 称",
    "^Channel|^  Band  |^RX Frequency|^TX Frequency|^CTCSS/DCS Dec|^CTCSS/DCS Enc|^TX Power|^ W/N |^PTT-ID|"
    "^BusyLock|^Scan_Add|^SigCode|^Opisug|^Spmute|^SCR|^CH-Name"};

inline constexpr const char* Only_Band = "VHF/UHF";

// A column whose value is the position of an item, from Tx_Power to Scrambler.
struct List_Column {
    Bit_Field bits;
    QStringList items;
};
const List_Column& List_Of(int column);

// The cells from Band to Scrambler.
QString Chann_Dat2Cell(const Row& record, int column);

// Digits and capitals only.
QString Name_Text(const Row& name);

// Straight after a read, names are shown in a wider set, which some radios store them in.
QString Received_Name_Text(const Row& name);

}  // namespace zarvo
