// Spawning into a new chunk. It is divided into square cells of the entry's density, and each cell gets a few tries.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "zelk/runtime.h"

namespace orvane::zelk::spawning {

// The nodes from `min_y` to `max_y` at one place.
struct Column {
    int x, z, min_y, max_y;

    constexpr NodePos at(int y) const { return {x, y, z}; }
    constexpr NodePos draw(Random& random) const { return at(random.range(min_y, max_y)); }
};

using SurfaceFunction = std::optional<int> (*)(const Services&, int x, int z, int min_y, int max_y);

// These two return true when they are done with the place, and false to be offered another.
using MobSpawnFunction = std::function<bool(NodePos ground)>;
using SpawnerPlacementFunction = std::function<bool(Column)>;

inline constexpr int default_maxtries = 2;

// A cell walk makes up to `maxtries` + 1 tries in each cell, and returns the number of cells in which one succeeded.
// This one offers places on the surface that are safe, have room and are not crowded.
int divide_mapgen(Runtime&, const Area& chunk, const SpawnData&, const MobSpawnFunction&, SurfaceFunction,
                  int maxtries = default_maxtries);

// This one offers any column of a cell that has no spawner of the kind near its centre.
int divide_mapgen_entity(Runtime&, const Area& chunk, const SpawnData&, const SpawnerPlacementFunction&,
                         int maxtries = default_maxtries);

// How hard to try in each chunk. The world's `zelk_delayed_spawning` chooses between one walk at once and a job.
struct MapgenEffort {
    int inline_maxtries = default_maxtries;
    int job_runs = 1;  // of two tries in each cell; three successes end the job early
    bool times_queueing = true;

    // A chunk wholly outside these heights is passed over.
    int min_y = -world_limit;
    int max_y = world_limit;
};

// Have every chunk that is generated from now on walked for an entry, with divide_mapgen() or divide_mapgen_entity().
void spawn_at_mapgen(Runtime&, std::shared_ptr<const SpawnData>, MobSpawnFunction, SurfaceFunction, MapgenEffort);
void place_spawners_at_mapgen(Runtime&, std::shared_ptr<const SpawnData>, SpawnerPlacementFunction, MapgenEffort);

}  // namespace orvane::zelk::spawning
