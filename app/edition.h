// What the main window must be told by the program that it is part of.
#pragma once

#include <map>

#include "app/desk.h"

namespace zarvo {

struct Edition {
    Text title;
    Pon_Msg power_on_message;
    const char* start_editor;
    bool offers_alignment;
    const char* alignment_item_at_start;  // until the first language switch

    // The way to make each editor, by its window name.
    std::map<QString, std::function<Form*(const Desk&)>> editors;
};

}  // namespace zarvo
