#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "zelk/runtime.h"

namespace orvane::zelk {

// Nodes that a walker may stand in, for a description's media.
std::vector<std::string> zelk_env_placable_items();
std::vector<std::string> zelk_env_plants();
std::vector<std::string> zelk_env_flowers();

namespace environment {

// Refuses an id that is taken.
bool register_(Runtime&, std::string_view id, EnvironmentDescription);

// Those that come with the framework.
void register_descriptions(Runtime&);

}  // namespace environment
}  // namespace orvane::zelk
