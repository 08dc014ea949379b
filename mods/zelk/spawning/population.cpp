/*
 * Counts active mobs of a kind around a place, and uses the count both to refuse new mobs and to
 * thin out crowds. init_dynamic_data() sets the times and the radius that the two later checks
 * read. When either check returns false the mob has been removed, and its step should end there.
 */
#include "zelk/spawning/population.h"

#include <algorithm>

#include "zelk/spawning/lifecycle.h"

namespace orvane::zelk {

int zelk_mob_around(const Runtime& zelk_rtd, const MobKind& kind, Vec3 pos, double range) {
    const auto is_active = [](Object object) { return active_mob(object) != nullptr; };
    std::size_t crowd = 0;
    // A kind whose two types are the same is searched once, or three mobs would count as six.
    for (const EntityDef* type : {kind.entity, kind.transformed == kind.entity ? nullptr : kind.transformed}) {
        if (type) crowd += zelk_rtd.objects.count_inside_radius(pos, range, *type, is_active);
    }
    return static_cast<int>(crowd);
}

namespace spawning {

bool position_in_use(const Runtime& zelk_rtd, Vec3 pos, const SpawnData& entry) {
    return zelk_mob_around(zelk_rtd, entry.kind, pos, 1.5) > 0;
}

bool population_density_limit(const Runtime& zelk_rtd, Vec3 pos, const SpawnData& entry) {
    return zelk_mob_around(zelk_rtd, entry.kind, pos, entry.density) > 0;
}

double population_density_get_min(const MobDefinition& definition) {
    const auto& entries = definition.spawning.primary_algorithms;
    if (entries.empty()) return definition.spawning.density;
    // Entries with densities of 20 and 50 give 20.
    return std::ranges::min_element(entries, {}, &SpawnEntry::density)->density;
}

void init_dynamic_data(Mob& mob, Seconds now) {
    mob.dynamic_data.spawning = {
        .player_spawned = mob.dynamic_data.spawning.player_spawned,
        .ts_dense_check = now,
        .original_spawntime = now,
        .density = population_density_get_min(mob.data),
        .spawnpoint = mob.position(),
    };
}

bool population_density_check(Mob& mob, Seconds now, Seconds) {
    constexpr Seconds check_interval = 5;
    constexpr int largest_crowd = 5;
    SpawningData& origin = mob.dynamic_data.spawning;
    // After a check at 100 the next one is due at 105.
    if (origin.player_spawned || origin.ts_dense_check + check_interval > now) return true;
    // A fight leaves the time stamp alone, so an overdue check follows as soon as the target is
    // gone.
    if (mob.dynamic_data.combat && mob.dynamic_data.combat->target) return true;

    origin.ts_dense_check = now;
    const Vec3 pos = zelk_round_pos(mob.position());
    if (zelk_pos_is_zero(pos)) return true;
    const int crowd = zelk_mob_around(mob.zelk_rtd, mob.kind, pos, origin.density);
    if (crowd <= largest_crowd) return true;

    mob.zelk_rtd.log(LOGLEVEL_INFO, "ZELK: Too many ", crowd, " ", mob.data.name,
                     " at one place dying: ", origin.player_spawned);
    remove(mob, "population density check");
    return false;
}

bool lifecycle_callback(Mob& mob, Seconds now) {
    const auto& lifetime = mob.data.spawning.lifetime;
    // A negative lifetime counts as 0. With a lifetime of 300, a mob from 1000 still stays at 1300
    // and goes after that.
    if (!lifetime || now - mob.dynamic_data.spawning.original_spawntime <= std::max(*lifetime, 0.0)) return true;
    remove(mob, " limited mob lifetime");
    return false;
}

}  // namespace spawning
}  // namespace orvane::zelk
