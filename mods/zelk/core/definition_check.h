// The values that no kind can mean. A definition that holds one is refused with an error that names the kind and the
// field, which stops the loading of its mod; what a kind may choose, such as a zero, is left to it.
#pragma once

#include "zelk/core/definition.h"

namespace orvane::zelk {

class Runtime;

// Its numbers, names, boxes and frames. Throws std::invalid_argument.
void check_definition(const MobDefinition&);

// The items that it hands out by name, which may come from any mod, and so are known once all have loaded.
void check_items(const Runtime&, const MobDefinition&);

}  // namespace orvane::zelk
