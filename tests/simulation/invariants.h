#pragma once

#include "tests/support/world.h"

namespace orvane::test::simulation {

// What holds between any two callbacks. Throws for the first thing that does not.
void check_invariants(World&);

}  // namespace orvane::test::simulation
