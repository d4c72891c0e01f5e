// The radio's 27 settings. Each is stored as the position of its item, so the order of the items is
// part of the radio's memory format.
#pragma once

#include <vector>

#include "model/options.h"
#include "platform/form.h"

namespace zarvo {

struct Setting {
    const char* list;
    const char* label;
    Text caption;
    Opt_Slot slot;
    QStringList items;
};

struct Setting_Groups {
    std::vector<Setting> operation;
    std::vector<Setting> display;
    std::vector<Setting> identity;
};

// Some lists begin with the one, some with the other.
inline constexpr Text Off{"关", "OFF"};
inline constexpr Text Switched_Off{"关闭", "OFF"};
inline constexpr Text Switched_On{"开启", "ON"};

// With the items in the window's language.
Setting_Groups List_Init(const Form& window);

}  // namespace zarvo
