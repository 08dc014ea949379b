#pragma once

#include "platform/object.h"

namespace orvane::engine {

// The entity "__builtin:item". Its permanent data is its stack's item string.
EntityDef dropped_item_def(Host&);

}  // namespace orvane::engine
