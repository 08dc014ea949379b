#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/terrain/terrain.h"
#include "platform/host.h"

namespace orvane::engine {

struct EngineOptions {
    std::string world = "world";  // the folder

    // For a new world only; one that exists keeps its own. By default a seed is drawn and the terrain is hills.
    std::optional<std::uint64_t> seed;
    std::optional<TerrainKind> terrain;

    // The engine reads "view_range", "time_speed" and "save_interval"; the rest is for the mods that declare them.
    std::map<std::string, std::string, std::less<>> settings;

    std::vector<std::string> with, without;  // mods, besides and apart from those that are on by default
    bool singleplayer = false;
    bool stepped = false;  // the wall clock and the microsecond clock, too, advance with the steps alone
    LogLevel log_level = LogLevel::action;
};

}  // namespace orvane::engine
