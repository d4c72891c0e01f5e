// The dialogs for ".dat" files, which hold the whole image. They do the file work themselves and tell
// no editor: each shows the new image when it is next activated.
#pragma once

#include "app/desk.h"

namespace zarvo {

Form_Host::Maker Form_open_chann(const Desk& desk);
Form_Host::Maker Form_save_chann(const Desk& desk);

}  // namespace zarvo
