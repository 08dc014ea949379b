// Questions about the map that spawning, movement and combat share.
#pragma once

#include <optional>

#include "zelk/utils/services.h"

namespace orvane::zelk {

inline constexpr int max_column_scan = 32;

// False, with a warning, where the map is not loaded.
bool entity_at_loaded_pos(const Services&, Vec3 pos, std::string_view mobname);

// Whether a body can walk *through* the node: true of air, water and plants, false of stone and of unregistered nodes.
bool zelk_is_walkable(const Services&, ContentId);

// The extremes of the light at that time of day over the air within `distance`. Without air they are 0 and 15.
int zelk_max_light_around(const Services&, NodePos, int distance, double daytime);
int zelk_min_light_around(const Services&, NodePos, int distance, double daytime);

// Samples the line at every whole node's distance from `from`; only nodes that let sunlight through do not block it.
// Nor does `medium`, if one is given.
bool zelk_line_of_sight(const Services&, Vec3 from, Vec3 to, const NodeSet* medium = nullptr);

// Whether the `height` nodes above `pos` are air. A height below 0 needs none, any other at least one.
bool zelk_air_above(const Services&, NodePos pos, int height);

// How many nodes of the medium there are from `pos` downward.
int zelk_ground_distance(const Services&, NodePos pos, const NodeSet& media, int max_check_height = max_column_scan);

// How many air nodes there are from `pos` downward, at most 32.
int zelk_surface_distance(const Services&, NodePos pos);

// How many water nodes there are from `pos` upward, or -1 when they do not end in air.
int zelk_air_distance(const Services&, NodePos pos);

// Whether the first node from `pos` downward that is not air is water.
bool zelk_above_water(const Services&, NodePos pos);

// The y of the lowest grass block in a column.
std::optional<int> zelk_get_sunlight_surface(const Services&, int x, int z, int min_y, int max_y);

// The y of the lowest air node in a column that lies on something loaded.
std::optional<int> zelk_get_surface(const Services&, int x, int z, int min_y, int max_y);

}  // namespace orvane::zelk
