#pragma once

#include <vector>

#include "platform/mod.h"

namespace orvane::server {

// Every mod that the server ships with. The engine puts them in the order of their dependencies.
std::vector<ModInfo> shipped_mods();

}  // namespace orvane::server
