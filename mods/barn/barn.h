// A barn that has been filled with food breeds a young one from a pair of animals that stand near it.
#pragma once

#include "platform/mod.h"

namespace orvane::barn {

ModInfo mod_info();

}  // namespace orvane::barn
