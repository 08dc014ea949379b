#pragma once

#include "zelk/runtime.h"

namespace orvane::zelk {

// Registers the item that places a mob of the kind, which then belongs to the placer.
void register_mob_item(Runtime&, const MobKind&);

}  // namespace orvane::zelk
