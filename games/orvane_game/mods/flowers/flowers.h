// Six flowers, which grow in patches on the grass of new land.
#pragma once

#include "platform/mod.h"

namespace orvane::flowers {

ModInfo mod_info();

}  // namespace orvane::flowers
