// A family is one idea of where a mob belongs, offered under two names: one spawns by a periodic node action in the
// loaded map, the other when a chunk is generated, directly or by placing spawners.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zelk/spawning/cells.h"

namespace orvane::zelk::spawning {

struct Family;

// A spawn entry in the hands of its family.
struct SpawnContext {
    Runtime& zelk_rtd;
    std::shared_ptr<const SpawnData> entry;
    std::shared_ptr<const Family> family;
    const NodeSet& surfaces;

    bool is_surface(NodePos pos) const { return surfaces.contains(zelk_rtd.map.content(pos)); }

    // Both are false when nothing came of it, as where the map is not loaded.
    bool create_mob(NodePos) const;
    bool create_spawner(NodePos) const;
};

using PlaceRule = bool (*)(const SpawnContext&, NodePos ground);

struct PeriodicMode {
    std::string_view name;
    Seconds interval = 60;
    std::vector<PlaceRule> prechecks;
    std::optional<NodePos> (*locate)(const SpawnContext&, NodePos node) = nullptr;  // where to try, if not at the node
    std::string_view timing_prefix;

    std::string_view deprecated_as;  // its name in the warning that it slows the server
    std::string_view announcement;   // logged at set-up, before the kind's name
    bool announces_on_console = false;
};

struct SpawnerMode {
    bool (*place)(const SpawnContext&, Column);
    std::string_view suffix;
    std::string_view spawn_text;
    bool relaxed_y_check = false;
};

struct MapgenMode {
    std::string_view name;
    std::optional<SpawnerMode> spawner;  // without it, mobs are put straight on the chunk's grass
    MapgenEffort effort;
    std::string_view announcement;
};

struct Family {
    PlaceRule spawnfunc;  // judges the place and creates the mob; true when it is done with the place
    std::string_view spawn_text;
    std::vector<std::string> surfaces;  // the nodes that the periodic action runs on
    bool needs_height = false;
    bool keeps_below_min_depth = false;
    PeriodicMode periodic;
    MapgenMode mapgen;
};

// Registers both of its names. An entry that lacks what the family needs is refused as a faulty definition.
void register_family(Runtime&, Family);

// The nine that come with the framework.
std::vector<Family> builtin_families();

}  // namespace orvane::zelk::spawning
