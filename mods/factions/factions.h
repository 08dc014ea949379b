#pragma once

#include "platform/mod.h"

namespace orvane::factions {

// Factions and their reputations, off unless the server asks for it. Other mods include "factions/service.h".
ModInfo mod_info();

}  // namespace orvane::factions
