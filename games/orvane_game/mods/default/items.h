// What players carry that is no node, and how things are made.
#pragma once

#include "platform/registry.h"

namespace orvane::default_ {

void register_tools(Registry&);
void register_craftitems(Registry&);
void register_recipes(Registry&);

}  // namespace orvane::default_
