// A tool that turns nodes which have a facing, in one of four modes.
#pragma once

#include "platform/mod.h"

namespace orvane::screwdriver {

ModInfo mod_info();

}  // namespace orvane::screwdriver
