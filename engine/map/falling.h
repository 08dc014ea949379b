#pragma once

#include "engine/items/content_registry.h"
#include "platform/host.h"

namespace orvane::engine {

// Whether `node` is of the attached kind and would have nothing to hold on to at `pos`.
bool lacks_support(const Map&, const ContentRegistry&, NodePos pos, Node node);

// Lets the nodes at and beside a position fall or drop off, and then all that rested on them.
void collapse_around(Host&, const ContentRegistry&, NodePos);

}  // namespace orvane::engine
