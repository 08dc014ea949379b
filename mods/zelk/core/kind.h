#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "zelk/core/definition.h"
#include "zelk/environments/description.h"

namespace orvane::zelk {

enum class GraphicsMode { sprite_2d, model_3d };

struct GraphicsInfo {
    GraphicsMode mode = GraphicsMode::model_3d;
    Box collisionbox = full_node_box;
    Appearance look;
};

// The states that a fight chooses from by the distance to its target.
struct CombatStates {
    const State* melee = nullptr;     // "combat_melee", if the kind has it
    const State* distance = nullptr;  // "combat_distance", if the kind has it
    const State* other = nullptr;     // "combat", or else "default"
};

// An animation that a kind names, found once: a model's frames, and whether a sprite shows it as burning.
struct NamedAnimation {
    std::string_view name;
    const Animation* model = nullptr;
    bool burning = false;
};

// How a ridden mob walks and stands, and the state that it stands in, if its definition names them.
struct RideLooks {
    NamedAnimation walk;
    NamedAnimation stand;
    const State* stand_state = nullptr;
};

// A registered definition and what is derived from it once. All mobs of the kind share it, and it never changes.
// What points into `data` is found once the kind has its place in the registry, which it never leaves.
struct MobKind {
    std::string name;  // "<modname>:<name>"
    MobDefinition data;
    GraphicsInfo graphics;
    Body body;
    CombatStates combat_states;
    std::vector<const Animation*> burning_animations;  // a model's, for each state in the order of `data.states`
    RideLooks ride_looks;

    // The entity types that count as this kind in a crowd: its own, and what it becomes when harvested. Either kind
    // may be added first, so these are found again as each kind is added.
    const EntityDef* entity = nullptr;
    const EntityDef* transformed = nullptr;
};

}  // namespace orvane::zelk
