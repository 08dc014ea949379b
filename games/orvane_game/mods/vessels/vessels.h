// The drinking glass.
#pragma once

#include "platform/mod.h"

namespace orvane::vessels {

ModInfo mod_info();

}  // namespace orvane::vessels
