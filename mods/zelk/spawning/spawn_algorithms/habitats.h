// Where each family puts its mobs and its spawners.
#pragma once

#include "zelk/spawning/spawn_algorithms/family.h"

namespace orvane::zelk::spawning {

// The highest and the lowest y of the water families' positions.
inline constexpr int DEEP_WATER_MIN_DEPTH = -20;
inline constexpr int DEEP_WATER_MAX_DEPTH = -50;
inline constexpr int SHALLOW_WATER_MIN_DEPTH = 0;
inline constexpr int SHALLOW_WATER_MAX_DEPTH = -10;

// In the dark under the open sky. By day it is done with every place, so that a spawner waits its full delay.
bool zelk_spawner_at_night_spawnfunc(const SpawnContext&, NodePos ground);
bool zelk_spawner_at_night_spawner_spawnfunc(const SpawnContext&, Column);

// On a level meadow of five by five, among trees, and on whatever ground is offered.
bool zelk_spawner_big_willow_spawnfunc(const SpawnContext&, NodePos ground);
bool zelk_spawner_in_forrest_spawnfunc(const SpawnContext&, NodePos ground);
bool zelk_spawner_willow_spawnfunc(const SpawnContext&, NodePos ground);

// On a cave floor at or below the entry's `min_depth`.
bool zelk_spawner_deep_large_caves_spawnfunc(const SpawnContext&, NodePos ground);
bool zelk_spawner_deep_large_caves_spawner_spawnfunc(const SpawnContext&, Column);

// Where it is dark all day.
bool zelk_spawner_in_shadows_spawnfunc(const SpawnContext&, NodePos ground);
bool zelk_spawner_in_shadows_spawner_spawnfunc(const SpawnContext&, Column);

// In the open water above or below `pos`; shallow water must be near a coast.
bool zelk_spawner_deep_water_spawnfunc(const SpawnContext&, NodePos pos);
bool zelk_spawner_deep_water_spawner_spawnfunc(const SpawnContext&, Column);
bool zelk_spawner_in_shallow_water_spawnfunc(const SpawnContext&, NodePos pos);
bool zelk_spawner_in_shallow_water_spawner_spawnfunc(const SpawnContext&, Column);

// Ten nodes above the surface at `pos`, or above `pos` itself if that is in the air.
std::optional<NodePos> air_pos_above(const SpawnContext&, NodePos pos);
bool zelk_spawner_air_above_grass_spawnfunc(const SpawnContext&, NodePos pos);
bool zelk_spawner_air_above_grass_spawner_spawnfunc(const SpawnContext&, Column);

}  // namespace orvane::zelk::spawning
