#pragma once

#include "platform/mod.h"

namespace orvane::zelk_settings {

// The tabbed form of the mob system, opened with "/zelk".
ModInfo mod_info();

}  // namespace orvane::zelk_settings
