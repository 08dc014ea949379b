/*
 * Declares the call that registers the trapdoor's nodes and recipe.
 */
#pragma once

#include "platform/host.h"

namespace orvane::doors {

void register_trapdoor(Host&);

}  // namespace orvane::doors
