#pragma once

#include <string_view>

#include "zelk/core/entity.h"

namespace orvane::zelk {

// An entity that wants to know when a hungry mob consumes it derives from this too.
class Edible {
public:
    virtual ~Edible() = default;
    virtual void zelk_hunger_interface(Mob& eater, std::string_view event) = 0;
};

namespace mob_state {

inline constexpr std::string_view hunger_state_name = "RSVD_hunger";

// The state in which a mob walks to food nearby, consumes it, and goes on to "eating".
State builtin_hunger_state(Registry&, const Hunger&);

}  // namespace mob_state
}  // namespace orvane::zelk
