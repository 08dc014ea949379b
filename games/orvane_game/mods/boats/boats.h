// A wooden boat: an item that is put on water, where one player boards and steers it.
#pragma once

#include "platform/mod.h"

namespace orvane::boats {

ModInfo mod_info();

}  // namespace orvane::boats
