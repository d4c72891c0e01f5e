#pragma once

#include "app/status_bar.h"
#include "model/shared_state.h"
#include "platform/devices.h"
#include "platform/form_host.h"

namespace zarvo {

// What the main window lends to every window that it opens.
struct Desk {
    Shared_State& state;
    Devices& devices;
    Form_Host& windows;
    Status_Bar& status_bar;
};

}  // namespace zarvo
