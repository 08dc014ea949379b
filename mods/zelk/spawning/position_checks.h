// What the spawn algorithms ask of a place.
#pragma once

#include <optional>

#include "zelk/environments/env_constants.h"
#include "zelk/spawning/cells.h"

namespace orvane::zelk::spawning {

// Times of day.
inline constexpr double midnight = 0;
inline constexpr double noon = 0.5;

// Judged for a walker of one node in the entry's environment, whatever the kind's own size and way of moving.
PositionQuality pos_quality(const Services&, const SpawnData&, NodePos);
bool is_safe(const Services&, const SpawnData&, NodePos, const LimitsTable& = LT_SAFE_POS);

// True of any place for an entry without a height.
bool has_room_above(const Services&, const SpawnData&, NodePos);

// Among the 125 nodes that are at most two away on each axis.
int count_around(const Services&, NodePos, const NodeSet&);

// A height drawn from `max_depth` up to `min_depth`, between the bed and the surface of the open water in a column.
std::optional<NodePos> spawner_get_water_pos(const Services&, Column, int min_depth, int max_depth);

}  // namespace orvane::zelk::spawning
