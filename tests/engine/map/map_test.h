/*
 * Starts a world and joins a player, so that chunk 0 is loaded, before a test reaches for the map,
 * for node ids or for node sets.
 */
#pragma once

#include "engine/engine.h"
#include "engine/map/voxel_map.h"
#include "tests/support/world_test.h"

namespace orvane::test {

class MapTest : public WorldTest {
protected:
    // With chunk 0 loaded: -32..47 on each axis.
    void enter(std::function<void(Host&)> load = {}) {
        start({.load = std::move(load)});
        join();
    }

    engine::VoxelMap& map() { return engine().voxel_map(); }
    ContentId id(std::string_view name) { return host().registry().content_id(name); }
    const NodeSet& nodes(std::vector<std::string> names) { return host().registry().node_set(std::move(names)); }
};

}  // namespace orvane::test
