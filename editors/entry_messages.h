// What the channel editor and the FM editor both say about an entry.
#pragma once

#include "platform/message_box.h"

namespace zarvo {

inline constexpr Message Rx_Out_Of_Range{{"接收频率超出范围 ！", "Over the range of receive frequency ."}};
inline constexpr Message Name_Too_Long{
    {"信道名称的字符个数最大为 6 位 ！", "The letter of channel name max 6 bit . "}, Prompt_Capital};

}  // namespace zarvo
