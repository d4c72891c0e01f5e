// The channels travel in pairs: each block or row of data is followed by that of the names.
#pragma once

#include "app/exchange.h"

namespace zarvo {

Exchange Channel_Reading(Image& image);
Exchange Channel_Writing(Image& image);

}  // namespace zarvo
