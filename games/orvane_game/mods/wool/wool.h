// Blocks of wool, in the colours that sheep give.
#pragma once

#include "platform/mod.h"

namespace orvane::wool {

ModInfo mod_info();

}  // namespace orvane::wool
