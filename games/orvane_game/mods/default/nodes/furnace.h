// The forms of the furnace.
#pragma once

#include <string>

#include "platform/host.h"

namespace orvane::default_ {

std::string furnace_inactive_formspec();

// With `percent` of the fuel item burnt and `cook_fraction` (0 to 1) of the source item cooked.
std::string furnace_active(int percent, double cook_fraction);

// The same, with the progress of the furnace at a position.
std::string get_furnace_active_formspec(Host&, NodePos, int percent);

}  // namespace orvane::default_
