#pragma once

#include "engine/items/content_registry.h"
#include "platform/host.h"

namespace orvane::engine {

// Lets the nodes at and beside a position fall or drop off, and then all that rested on them.
void collapse_around(Host&, const ContentRegistry&, NodePos);

}  // namespace orvane::engine
