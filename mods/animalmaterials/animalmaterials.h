// What creatures give, and the tools that players use on them.
#pragma once

#include "platform/mod.h"

namespace orvane::animalmaterials {

ModInfo mod_info();

}  // namespace orvane::animalmaterials
