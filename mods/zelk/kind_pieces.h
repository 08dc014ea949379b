// Pieces that several kinds share, each given a name once.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "zelk/core/definition.h"

namespace orvane::zelk {

// The groups of most kinds.
inline const Groups not_in_creative_inventory{{"not_in_creative_inventory", 1}};

// The box of the world's people, hirelings and villagers alike: 1.8 nodes tall.
inline constexpr Box person_box{-0.3, -1.0, -0.3, 0.3, 0.8, 0.3};

// The ways of catching that kinds share. Each catch uses up the tool.
inline const Catching caught_with_net{.tool = "animalmaterials:net", .consumed = true};
inline const Catching caught_with_lasso{.tool = "animalmaterials:lasso", .consumed = true};
inline const Catching hired_with_contract{.tool = "animalmaterials:contract", .consumed = true};  // hirelings

// An item that a kill yields when its own draw falls below `chance`, and `otherwise` when it does not.
struct ChanceDrop {
    double chance = 0;
    ItemStack item;
    ItemStack otherwise;
};

// A kill drop: the chance drops, each drawn in turn, and then what always comes.
KillResult::Items draw_drop(Random&, std::initializer_list<ChanceDrop>, std::initializer_list<ItemStack> always = {});

// A kind that turns into another at an age: a young one, or a shorn sheep whose wool grows back.
struct Growing {
    std::string name;
    std::string description;
    Seconds delay = 0;  // its age when it turns
    double density = 0;
    std::optional<int> height;
};

// A copy of the grown kind that turns into it. It never spawns by itself, though `density` and `height` stand in its
// spawn entry, and it has nothing to harvest.
MobDefinition grows_into(const MobDefinition& grown, Growing);

}  // namespace orvane::zelk
