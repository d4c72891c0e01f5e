// What the two-tone and the five-tone editor have in common.
#pragma once

#include "app/exchange.h"

namespace zarvo {

inline constexpr Text Prompt_Quoted{"操作提示", "Operate Prompt\""};

inline Exchange Signal_Reading(Memory memory) {
    return Region_Reading(memory, {"信令参数读出正常 ！", "Read Signal parameters in gear. "});
}

inline Exchange Signal_Writing(Memory memory) {
    return Region_Writing(
        memory, 0, {"向对讲机写入信令参数完毕 ！", "Complete writing Signal parameters to the transceiver."},
        {"信令参数写入完毕 ！", "Complete writing Signal parameters "});
}

}  // namespace zarvo
