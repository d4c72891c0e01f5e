// The dialogs that name a ".sig" file for the five-tone editor. No command opens them.
#pragma once

#include "platform/form_host.h"

namespace zarvo {

Form_Host::Maker Form_open_sig(Shared_State& state);
Form_Host::Maker Form_save_sig(Shared_State& state);

}  // namespace zarvo
