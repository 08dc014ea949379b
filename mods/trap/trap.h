// A trap takes in the vombies that come near it. Dug up, it gives one of them as an item.
#pragma once

#include "platform/mod.h"

namespace orvane::trap {

ModInfo mod_info();

}  // namespace orvane::trap
