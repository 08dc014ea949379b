#pragma once

#include <span>

#include "tests/simulation/stage.h"

namespace orvane::test::simulation {

// Something that the acting player does, in one console line or a few. No two random draws may be arguments of the same
// call, since their order would be the compiler's choice.
struct Action {
    int weight;
    void (*perform)(Stage&);
};

// Anything with anything: these know only what is registered and what is shown.
std::span<const Action> blind_actions();

// The longer ways into the game, which chance alone would hardly ever find.
std::span<const Action> ventures();

// Time, travel, and the server going down.
std::span<const Action> upheavals();

// Submits the open form, or the inventory form, with a field or two, mostly as the form has them.
void answer(Stage&, const ShownForm&);

// Submits any form so, under its own name or a changed one, as a forging client would.
void answer_forged(Stage&, const ShownForm&);

// Moves a stack between the lists that a form shows, or now and then between others of the same inventories.
void move_items(Stage&, const ShownForm&);

}  // namespace orvane::test::simulation
