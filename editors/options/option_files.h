// The dialogs that name a ".menu" file. No command opens them. There is no option file format: the
// name goes to the five-tone editor as that of a signalling file.
#pragma once

#include "platform/form_host.h"

namespace zarvo {

Form_Host::Maker Form_open_menu(Shared_State& state);
Form_Host::Maker Form_save_menu(Shared_State& state);

}  // namespace zarvo
