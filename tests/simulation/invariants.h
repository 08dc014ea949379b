#pragma once

#include <set>
#include <string>

#include "tests/support/world.h"

namespace orvane::test::simulation {

// What holds between any two callbacks. Throws for the first thing that does not.
//
// An item whose mod was left out of a start is of no registered kind then, and may have been stacked further than its
// own kind allows; `left_out` names such mods.
void check_invariants(World&, const std::set<std::string, std::less<>>& left_out = {});

}  // namespace orvane::test::simulation
