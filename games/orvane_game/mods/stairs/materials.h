#pragma once

#include <vector>

#include "stairs/stairs.h"

namespace orvane::stairs {

// The building materials of the base world.
std::vector<Material> base_materials();

}  // namespace orvane::stairs
