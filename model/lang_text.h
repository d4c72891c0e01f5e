// The texts that belong to no single window.
#pragma once

#include <array>

#include "model/text.h"

namespace zarvo {

// Title, rights, designer, warning, and the captions of the About box's two buttons.
inline constexpr std::array<Text, 6> About_Text{{
    {"Zarvo 双段车载电台系列编程软件", "Zarvo dual-band mobile radio series: programming software"},
    {"版权所有 2010 - 2016 Zarvo", "Copyright 2006 - 2016 Zarvo. All rights reserved."},
    {"软件设计：Zarvo 开发组", "Software designed by the Zarvo developers."},
    {"警告：本程序受著作权法保护。未经授权，不得复制或传播本程序的全部或任何部分。",
     "Warning: this program is protected by copyright law. Neither it nor any piece of it may be "
     "copied or passed on without authorisation."},
    {"确定", "Confirm"},
    {"系统信息(&S)...", "System Information(&S)..."},
}};

// By two-tone response code.
inline constexpr std::array<Text, 4> Tone2_Resp_Name{{
    {"0.无", "0.None"},
    {"1.提醒", "1.Alert"},
    {"2.回复", "2.Transpond"},
    {"3.提醒并回", "3.Alert+Transpond"},
}};

// By five-tone decode function code.
inline constexpr std::array<Text, 9> Tone5_Func_Name{{
    {"0.通话", "0.Open Speak"},
    {"1.主叫", "1.Primary Caller ID"},
    {"2.被叫", "2.Secondary Caller ID"},
    {"3.监听", "3.Monitor"},
    {"4.巡查", "4.Inspection "},
    {"5.报警", "5.Emergency"},
    {"6.遥晕", "6.Stun"},
    {"7.遥毙", "7.Kill"},
    {"8.开机", "8.Revive"},
}};

}  // namespace zarvo
