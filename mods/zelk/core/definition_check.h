// The values that no kind can mean. A definition that holds one is refused with an error that names the kind and the
// field, which stops the loading of its mod; what a kind may choose, such as a zero, is left to it.
#pragma once

#include "zelk/core/definition.h"

namespace orvane::zelk {

class Runtime;

// Its numbers, names, boxes and frames. Throws std::invalid_argument.
void check_definition(const MobDefinition&);

// What it names of other mods, which is known once all have loaded. An item that it hands out must be registered; a
// kind, tool, pattern, generator, spawn algorithm or animation that is not leaves the kind as it is, and is logged here
// with the kind and the field, since the framework's own lines when it meets them name neither.
void check_names(const Runtime&, const MobDefinition&);

}  // namespace orvane::zelk
