#pragma once

#include <cstdint>
#include <vector>

#include "engine/objects/bounds.h"
#include "platform/definitions.h"

namespace orvane::engine {

// Appends the boxes of a node that is drawn as boxes: turned as its param2 says, relative to its centre, and cut to
// its own cube.
void append_node_boxes(const NodeDef&, std::uint8_t param2, std::vector<Bounds>& boxes);

}  // namespace orvane::engine
