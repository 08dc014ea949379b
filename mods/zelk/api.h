// What a creature mod calls while it loads.
#pragma once

#include <optional>
#include <string_view>

#include "zelk/core/entity.h"

namespace orvane::zelk {

// Registers a kind with its entity type, its mob item, its spawning and its factions.
// False when it has no name, is blacklisted or is known already.
bool zelk_add_mob(Runtime&, MobDefinition);

// The name that zelk_add_mob() had in old versions.
inline void animals_add_animal(Runtime& zelk_rtd, MobDefinition definition) {
    zelk_add_mob(zelk_rtd, std::move(definition));
}

// A copy of a registered definition, to derive another kind from.
std::optional<MobDefinition> zelk_get_mob_definition(const Runtime&, std::string_view name);

// Blacklisted kinds count as known.
bool zelk_is_known_mob(const Runtime&, std::string_view name);

inline std::string_view zelk_get_version() {
    return zelk_version;
}

// These refuse a name that is taken, and a hook without its handler or its check.
bool zelk_register_environment(Runtime&, std::string_view name, EnvironmentDescription);
bool zelk_probab_movgen_register_pattern(Runtime&, MovementPattern);
bool register_on_step_callback(Runtime&, StepHook);
bool register_on_punch_callback(Runtime&, PunchHook);
bool register_on_rightclick_callback(Runtime&, RightclickHook);

// The callback hears of every mob that is killed, burns in the sun or blows itself up. An empty function is refused.
bool zelk_register_on_death_callback(Runtime&, DeathCallback);

}  // namespace orvane::zelk
