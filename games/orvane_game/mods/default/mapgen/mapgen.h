// What the terrain is made of, and what lies in it.
#pragma once

#include "platform/host.h"

namespace orvane::default_ {

void register_mapgen_aliases(Registry&);
void register_ores(Host&);

}  // namespace orvane::default_
