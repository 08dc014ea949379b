// The text that a mob is saved as.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace orvane::zelk {

class Mob;

struct PermanentData {
    static constexpr Seconds never_saved = -1;

    Vec3 spawnpoint;  // zero when none was saved
    bool playerspawned = false;
    Seconds original_spawntime = never_saved;
    std::optional<std::string> spawner;
    std::optional<std::string> state = "default";
    std::optional<int> pathindex;
    std::optional<std::string> pathowner, pathname;
    Value custom_persistent;
    std::vector<std::string> factions;
};

std::string zelk_serialize_permanent_entity_data(const Mob&);

// Reads the versioned record and the older semicolon-separated form. Whatever is missing or damaged keeps its default.
PermanentData zelk_deserialize_permanent_entity_data(const Host&, std::string_view text);

}  // namespace orvane::zelk
