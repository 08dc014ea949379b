/*
 * Applies a blast in two independent ways: hit points are taken from objects within a radius, and
 * nodes are removed at random from a cube around the centre.
 */
#include "zelk/interactions/area_damage.h"

#include <algorithm>

namespace orvane::zelk {

void zelk_do_area_damage(const Services& zelk_rtd, Vec3 pos, Object immune, double damage, double range) {
    for (const Object object : zelk_rtd.objects.inside_radius(pos, range)) {
        if (object != immune) object.set_hp(object.hp() - damage);
    }
}

// Groups of 3 and 5 do 5 damage, not 8. Without a group above 0 the damage is 0.
void zelk_do_area_damage(const Services& zelk_rtd, Vec3 pos, Object immune, const DamageGroups& groups, double range) {
    double damage = 0;
    for (const auto& group : groups) damage = std::max(damage, group.value);
    zelk_do_area_damage(zelk_rtd, pos, immune, damage, range);
}

void zelk_do_node_damage(const Services& zelk_rtd, Vec3 pos, const NodeSet& immune, double range, double chance) {
    // A range of 1.5 gives the offsets -1.5, -0.5, 0.5 and 1.5 on each axis, thus 64 points.
    for_nodes_around(pos, range, [&](NodePos node) {
        // The roll comes first, so the map is read only for nodes that would go.
        if (zelk_rtd.random.chance(chance) && !immune.contains(zelk_rtd.map.content(node))) {
            zelk_rtd.map.remove_node(node);
        }
    });
}

}  // namespace orvane::zelk
