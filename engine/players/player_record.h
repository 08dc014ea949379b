#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/core/item_lists.h"
#include "platform/space.h"

namespace orvane::engine {

// All that is kept of a player between visits.
struct PlayerRecord {
    Vec3 pos;
    double yaw = 0;
    double hp = 0;
    int wield_slot = 0;
    std::set<std::string, std::less<>> privileges;  // also those of mods that are absent
    ItemLists lists;

    std::string encode() const;
    static PlayerRecord decode(std::string_view bytes);  // throws DamagedData

    bool operator==(const PlayerRecord&) const = default;
};

}  // namespace orvane::engine
