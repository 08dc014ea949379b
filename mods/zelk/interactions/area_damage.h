// What a blast does to the objects and the nodes around it.
#pragma once

#include "zelk/utils/services.h"

namespace orvane::zelk {

inline constexpr std::string_view flame_name = "fire:basic_flame";

// Takes hit points from all within range but `immune`. It is no punch: armour does not help, and no mob reacts or dies.
void zelk_do_area_damage(const Services&, Vec3 pos, Object immune, double damage, double range);

// The same with the largest of the groups' values.
void zelk_do_area_damage(const Services&, Vec3 pos, Object immune, const DamageGroups&, double range);

// Removes, each with that chance, the nodes that for_nodes_around() visits.
void zelk_do_node_damage(const Services&, Vec3 pos, const NodeSet& immune, double range, double chance);

// Visits the nodes at points a whole node apart, from -`range` up to +`range` on each axis.
void for_nodes_around(Vec3 pos, double range, std::invocable<NodePos> auto visit) {
    for (double x = -range; x <= range; ++x) {
        for (double y = -range; y <= range; ++y) {
            for (double z = -range; z <= range; ++z) visit(to_node(pos + Vec3{x, y, z}));
        }
    }
}

}  // namespace orvane::zelk
