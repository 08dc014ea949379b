/*
 * Remembers where structures stand and tells whether a new one keeps its distance; the list lives
 * in memory, is read from a world setting on construction and is written back whole on each add().
 */
#include "zelk/spawning/building_sites.h"

#include <algorithm>

#include "zelk/utils/geometry.h"

namespace orvane::zelk {

BuildingSites::BuildingSites(WorldSettings& settings, std::string setting_name)
    : settings_(settings), setting_name_(std::move(setting_name)) {
    // The list is still empty at this point, so a world without the setting gets an empty list.
    if (settings_.zelk_get_world_setting(setting_name_).is_absent()) store();

    const Value stored = settings_.get_serialized(setting_name_);
    if (!stored.list()) return;
    for (const Value& entry : *stored.list()) {
        if (const auto pos = entry.position()) positions_.push_back(*pos);
    }
}

bool BuildingSites::checkdistance(NodePos pos, double distance) const {
    return std::ranges::none_of(positions_,
                                [&](Vec3 site) { return zelk_calc_distance(site, pos.center()) < distance; });
}

void BuildingSites::add(NodePos pos) {
    positions_.push_back(pos.center());
    store();
}

void BuildingSites::store() {
    settings_.set_serialized(setting_name_, Value::List(positions_.begin(), positions_.end()));
}

}  // namespace orvane::zelk
