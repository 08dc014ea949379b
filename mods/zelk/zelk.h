#pragma once

#include "platform/mod.h"

namespace orvane::zelk {

// The mob framework. Creature mods include "zelk/api.h".
ModInfo mod_info();

}  // namespace orvane::zelk
