#pragma once

#include "tests/support/world_test.h"

namespace orvane::test {

// A test of the base game's mods.
class GameTest : public WorldTest {
protected:
    // Starts the server with alice in it.
    void open_world(WorldSetup setup) {
        start(std::move(setup));
        join();
    }

    // Unlike setnode(), this also takes the name of a node whose mod is absent.
    void set_any_node(NodePos pos, std::string_view name, std::uint8_t param2 = 0) {
        host().map().set_node(pos, {host().registry().content_id(name), param2});
    }

    const NodeDef& def(NodePos pos) { return *host().registry().node_def(host().map().content(pos)); }

    // Takes the item in hand and places it on the node below `pos`.
    void build(NodePos pos, const ItemStack& item) {
        wield(item);
        place(pos.below());
    }
};

}  // namespace orvane::test
