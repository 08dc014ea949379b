// Vaults are walled rooms with treasure, lava and dungeon masters, dug into the side of dark caves.
#pragma once

#include <cstdint>
#include <vector>

#include "animal_dm/vault_plans.h"
#include "zelk/runtime.h"
#include "zelk/spawning/building_sites.h"

namespace orvane::animal_dm::vault {

// Gives every chunk that is generated from now on its chance of a vault.
void initialize(zelk::Runtime&);

class Generator {
public:
    explicit Generator(zelk::Runtime&);

    void on_generated(const Area& chunk, std::uint64_t seed);

    // Builds a vault with its door at `entrance`, unless another one is too near.
    // It is dug out of the rock only: it never fills a cave, and ends where the loaded map does.
    void generate_vault(Layout, NodePos entrance, std::uint64_t seed);

private:
    // A solid node that faces a dark, empty one, with thick rock behind it.
    struct Entrance {
        NodePos pos;
        int dir_z;  // 1 or -1: the way into the rock
    };

    bool node_is_solid(NodePos) const;
    bool is_usable(Entrance) const;
    std::vector<Entrance> find_entrances(const Area& chunk, int y) const;

    void make_vault_part(NodePos cell, char code, std::uint64_t seed);
    ContentId node_for(Material, NodePos) const;
    void place_dungeon_master(NodePos);

    zelk::Runtime& zelk_rtd_;
    Map& map_ = zelk_rtd_.map;
    zelk::BuildingSites spawnpositions_{zelk_rtd_.settings, "zelk_vault_spawner_spawnpos"};

    const ContentId cobble_ = zelk_rtd_.registry.content_id("default:cobble");
    const ContentId mossycobble_ = zelk_rtd_.registry.content_id("default:mossycobble");
    const ContentId torch_ = zelk_rtd_.registry.content_id("default:torch");
    const ContentId chest_ = zelk_rtd_.registry.content_id("default:chest");
    const ContentId bookshelf_ = zelk_rtd_.registry.content_id("default:bookshelf");
    const ContentId lava_ = zelk_rtd_.registry.content_id("default:lava_source");
};

}  // namespace orvane::animal_dm::vault
