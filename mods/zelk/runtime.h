#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "factions/service.h"
#include "zelk/core/hooks.h"
#include "zelk/core/kind.h"
#include "zelk/core/mob_preserve.h"
#include "zelk/movement/movement_gen_registry.h"
#include "zelk/movement/path_store.h"
#include "zelk/spawning/spawning.h"
#include "zelk/utils/services.h"

namespace orvane::zelk {

inline constexpr std::string_view zelk_version = "2.3.6";

// The state of the mob system, called `zelk_rtd` wherever it is held. A mod that depends on "zelk" gets it with
// host.mod<zelk::Runtime>(). Its registries are filled while the mods load, and their entries never move.
class Runtime : public Mod, public Services {
public:
    template <typename T>
    using ByName = std::map<std::string, T, std::less<>>;

    static constexpr std::string_view mod_name = "zelk";

    using Services::Services;

    bool fire_enabled = false;
    bool inventory_plus_enabled = false;
    bool factions_available = false;
    factions::Service* faction_service = nullptr;  // there exactly when `factions_available` is true
    std::string timesource;

    std::vector<std::string> registred_mob;  // the blacklist first, then the kinds in the order they were added
    ByName<MobKind> registred_mob_data;
    ByName<Environment> environment_list;
    ByName<MovementGenerator> movement_generators;
    ByName<MovementPattern> movement_patterns;
    ByName<SpawnAlgorithm> zelk_spawn_algorithms;
    ByName<Graphics3d> animalmaterialsdata;               // models for random drops, by "<mod>_<item>"
    std::vector<std::string> ZELK_ADDITIONAL_TREE_NODES;  // other mods' nodes that make a forest

    HookRegistry<StepHook> on_step_callbacks;
    HookRegistry<PunchHook> on_punch_callbacks;
    HookRegistry<RightclickHook> on_rightclick_callbacks;
    std::vector<DeathCallback> on_death_callbacks;

    std::vector<Object> draws_attention;  // all that mobs can notice, oldest first; some may be gone

    MobPreserve mob_preserve{*this};
    PathStore path_data{*this};

    int total_spawned = 0;                          // mobs and spawners placed at map generation since the start
    std::uint64_t shops_opened = 0;                 // numbers the traders' inventories
    Predecessor replacing_NOW = Predecessor::none;  // tells the mob that is being created whose place it takes
};

}  // namespace orvane::zelk
