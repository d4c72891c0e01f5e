// The two programs that are built from this tree.
#pragma once

#include "app/edition.h"

namespace zarvo {

Edition Premium_Edition();
Edition Standard_Edition();

int Run(Edition edition, int argc, char** argv);

}  // namespace zarvo
