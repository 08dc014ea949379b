/*
 * Fills newly generated chunks with mobs or spawners, cell by cell. The two registering functions
 * wrap a cell walk in a callback for generated chunks, which either runs it at once or queues a
 * job that repeats it. Both walks go through walk_cells() and try_columns() and differ in what
 * they ask of a place. Callbacks and jobs hold the runtime by reference, so it must outlive them.
 */
#include "zelk/spawning/cells.h"

#include <algorithm>

#include "zelk/spawning/population.h"
#include "zelk/spawning/position_checks.h"
#include "zelk/spawning/spawner.h"
#include "zelk/utils/generic_functions.h"

namespace orvane::zelk::spawning {
namespace {

// A cell along one axis. It shares its ends with its neighbours.
struct Span {
    double low, high;

    double center() const { return (low + high) / 2; }
    int draw(Random& random) const { return random.range(to_node(low), to_node(high)); }
};

struct Cell {
    Span x, z;
    int min_y, max_y;

    Column draw(Random& random) const { return {x.draw(random), z.draw(random), min_y, max_y}; }
};

int walk_cells(Runtime& zelk_rtd, const Area& chunk, double density, auto fill_cell) {
    // A density of 0 would keep both loops below from ever advancing.
    zelk_assert_backtrace(density > 0, "a chunk can only be divided by a density above 0");
    // The last cell is cut off at the chunk's edge: from 0 to 79 with a density of 30, the cells
    // are 0 to 30, 30 to 60 and 60 to 79.
    const auto span_from = [density](double low, double end) { return Span{low, std::min(low + density, end)}; };
    int filled = 0;
    for (double x = chunk.min.x; x <= chunk.max.x; x += density) {
        for (double z = chunk.min.z; z <= chunk.max.z; z += density) {
            filled += fill_cell(Cell{span_from(x, chunk.max.x), span_from(z, chunk.max.z), chunk.min.y, chunk.max.y});
        }
    }
    zelk_rtd.total_spawned += filled;
    return filled;
}

// Each try draws a new column. The first one is not counted, so a maxtries of 2 gives three tries.
bool try_columns(Random& random, const Cell& cell, int maxtries, const auto& attempt) {
    for (int tries = 0; tries <= maxtries; ++tries) {
        if (attempt(cell.draw(random))) return true;
    }
    return false;
}

// Without a surface the centre lies halfway up: between -32 and 47 that is 7.5.
Vec3 center_of(const Services& zelk_rtd, const Cell& cell) {
    const double x = cell.x.center(), z = cell.z.center();
    const auto surface = zelk_get_surface(zelk_rtd, to_node(x), to_node(z), cell.min_y, cell.max_y);
    return {x, surface ? *surface : (cell.min_y + cell.max_y) / 2.0, z};
}

using CellWalk = std::function<int(const Area& chunk, int maxtries)>;

struct MapgenJob {
    std::shared_ptr<const CellWalk> walk;
    Area chunk;
    int runs_left;
    int spawned = 0;
};

void divide_mapgen_jobfunc(Runtime& zelk_rtd, MapgenJob job);

void queue(Runtime& zelk_rtd, MapgenJob job) {
    zelk_rtd.zelk_job_queue.add_job([&zelk_rtd, job = std::move(job)] { divide_mapgen_jobfunc(zelk_rtd, job); });
}

// One run of a job, which queues its own successor. Successes add up over the runs: with five runs
// allowed and 1, 0 and 2 cells filled, the third run is the last.
void divide_mapgen_jobfunc(Runtime& zelk_rtd, MapgenJob job) {
    constexpr int stopspawning = 3;
    // In a chunk that has been unloaded meanwhile neither the ground nor the spawners of earlier runs can be seen.
    if (zelk_rtd.map.content(job.chunk.min) == ContentId::ignore) return;
    job.spawned += (*job.walk)(job.chunk, 1);
    if (--job.runs_left > 0 && job.spawned < stopspawning) queue(zelk_rtd, std::move(job));
}

void walk_new_chunks(Runtime& zelk_rtd, std::string mob_name, MapgenEffort effort, CellWalk cell_walk) {
    const auto walk = std::make_shared<const CellWalk>(std::move(cell_walk));
    // Read once at registration, so a later change of the switch does not reach this callback.
    const bool delayed = zelk_rtd.switches.zelk_delayed_spawning;
    zelk_rtd.host.events().on_generated([&zelk_rtd, mob_name, effort, walk, delayed](const Area& chunk, std::uint64_t) {
        // A chunk that merely overlaps the heights is still walked in full.
        if (chunk.max.y < effort.min_y || chunk.min.y > effort.max_y) return;
        Tracing& tracing = zelk_rtd.tracing;
        const Milliseconds start = tracing.zelk_get_time_ms();
        if (!delayed) {
            (*walk)(chunk, effort.inline_maxtries);
            tracing.zelk_warn_long_fct(start, Facility::mapgen, "on_mapgen ", mob_name);
            return;
        }
        queue(zelk_rtd, {.walk = walk, .chunk = chunk, .runs_left = effort.job_runs});
        if (effort.times_queueing) {
            tracing.zelk_warn_long_fct(start, Facility::mapgen, "on_mapgen ", mob_name, "_job_queued");
        }
    });
}

}  // namespace

int divide_mapgen(Runtime& zelk_rtd, const Area& chunk, const SpawnData& entry, const MobSpawnFunction& spawnfunc,
                  SurfaceFunction surfacefunc, int maxtries) {
    const auto attempt = [&](Column column) {
        const auto y = surfacefunc(zelk_rtd, column.x, column.z, column.min_y, column.max_y);
        if (!y) return false;
        // The search for its own kind comes last, because it costs the most.
        const NodePos ground = column.at(*y);
        // The spawn function comes after every check, because it acts on the place; it gets the
        // ground node, not the one above.
        return has_room_above(zelk_rtd, entry, ground) && is_safe(zelk_rtd, entry, ground.above()) &&
               !population_density_limit(zelk_rtd, ground.center(), entry) && spawnfunc(ground);
    };
    return walk_cells(zelk_rtd, chunk, entry.density,
                      [&](const Cell& cell) { return try_columns(zelk_rtd.random, cell, maxtries, attempt); });
}

int divide_mapgen_entity(Runtime& zelk_rtd, const Area& chunk, const SpawnData& entry,
                         const SpawnerPlacementFunction& spawnfunc, int maxtries) {
    return walk_cells(zelk_rtd, chunk, entry.density, [&](const Cell& cell) {
        // Asked once per cell, before any try. Spawners set by an earlier run of the same job
        // count as well.
        return zelk_spawner_around(zelk_rtd, entry.kind.name, center_of(zelk_rtd, cell), entry.density) == 0 &&
               try_columns(zelk_rtd.random, cell, maxtries, spawnfunc);
    });
}

void spawn_at_mapgen(Runtime& zelk_rtd, std::shared_ptr<const SpawnData> entry, MobSpawnFunction spawnfunc,
                     SurfaceFunction surfacefunc, MapgenEffort effort) {
    // The lambda holds its own share of the entry, which keeps it alive as long as the callback.
    walk_new_chunks(zelk_rtd, entry->kind.name, effort, [=, &zelk_rtd](const Area& chunk, int maxtries) {
        return divide_mapgen(zelk_rtd, chunk, *entry, spawnfunc, surfacefunc, maxtries);
    });
}

void place_spawners_at_mapgen(Runtime& zelk_rtd, std::shared_ptr<const SpawnData> entry,
                              SpawnerPlacementFunction spawnfunc, MapgenEffort effort) {
    walk_new_chunks(zelk_rtd, entry->kind.name, effort, [=, &zelk_rtd](const Area& chunk, int maxtries) {
        return divide_mapgen_entity(zelk_rtd, chunk, *entry, spawnfunc, maxtries);
    });
}

}  // namespace orvane::zelk::spawning
