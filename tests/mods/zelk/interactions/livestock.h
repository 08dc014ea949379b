#pragma once

#include "tests/mods/zelk/test_kinds.h"

namespace orvane::test {

// A walker that stays where it is put, and outlives the punches that a test deals it.
inline zelk::MobDefinition livestock(std::string name) {
    zelk::MobDefinition kind = walker();
    kind.name = std::move(name);
    kind.generic.base_health = 100;
    for (zelk::State& state : kind.states) state.chance = 0;
    return kind;
}

// Right-clicks a mob and presses the button with that caption.
inline void choose_entry(World& world, Object mob, std::string_view caption) {
    world.rightclick(mob);
    const Transcript::Form menu = world.last_form();
    const std::size_t end = menu.text.find(str(";", caption, "]"));
    ASSERT_NE(end, std::string::npos) << menu.text;
    const std::size_t start = menu.text.rfind(';', end - 1) + 1;
    world.submit(menu.name, {{menu.text.substr(start, end - start), ""}});
}

}  // namespace orvane::test
