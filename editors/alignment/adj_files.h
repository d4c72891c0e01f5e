// The dialogs that name an ".adj" file for the alignment editor.
#pragma once

#include "platform/form_host.h"

namespace zarvo {

Form_Host::Maker Form_open_adj(Shared_State& state);
Form_Host::Maker Form_save_adj(Shared_State& state);

}  // namespace zarvo
