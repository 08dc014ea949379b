#pragma once

#include "platform/registry.h"

namespace orvane::barn {

// Four nodes that are never placed: they give the barn entities their look.
void register_models(Registry&);

}  // namespace orvane::barn
