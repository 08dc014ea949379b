// The rules that keep a kind's numbers in bounds.
#pragma once

#include "zelk/core/entity.h"

namespace orvane::zelk {

// The active mobs of the kind or its harvested form within `range`, those placed by players included.
int zelk_mob_around(const Runtime&, const MobKind&, Vec3 pos, double range);

namespace spawning {

// Whether a mob of the entry's kind is within 1.5 nodes, and whether one is within the entry's density.
bool position_in_use(const Runtime&, Vec3 pos, const SpawnData&);
bool population_density_limit(const Runtime&, Vec3 pos, const SpawnData&);

// The radius in which a mob counts its own kind.
double population_density_get_min(const MobDefinition&);

// The step hook: every five seconds a wild mob that is not fighting removes itself if it is one of more than five.
void init_dynamic_data(Mob&, Seconds now);
bool population_density_check(Mob&, Seconds now, Seconds dtime);

// False when the mob has outlived its kind's lifetime, and has been removed.
bool lifecycle_callback(Mob&, Seconds now);

}  // namespace spawning
}  // namespace orvane::zelk
