// The flame that blasts leave behind. It shines, hurts and burns out; it does not spread.
#pragma once

#include "platform/mod.h"

namespace orvane::fire {

ModInfo mod_info();

}  // namespace orvane::fire
