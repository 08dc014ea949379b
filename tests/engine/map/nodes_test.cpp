/*
 * Checks the voxel map through its own calls: writing single nodes, buffers and areas, searching,
 * letting loose nodes fall and finding paths. Each test enters a fresh world, places nodes, often
 * next to the last loaded coordinate 47, and compares what the map reports with positions worked
 * out by hand or read one by one. Limits such as INT_MAX are passed where adding a radius or a
 * distance could overflow.
 */
#include <climits>

#include "tests/engine/map/map_test.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Nodes : public MapTest {};

TEST_F(Nodes, SettingClearsMetadataAndConstructsWhileSwappingDoesNeither) {
    enter();
    const NodePos pos{-17, 1, 15};
    setnode(pos, "basic:chest", 3);
    map().set_meta(pos, "owner", "alice");
    inventory(pos).set_stack("main", 0, "basic:stick");

    // A swap changes the id and param2 alone: the owner and the stick stay under the stone and are
    // there again for the second chest.
    map().swap_node(pos, {id("basic:stone"), 1});
    EXPECT_EQ(map().get_node(pos), (Node{id("basic:stone"), 1}));
    EXPECT_EQ(meta(pos, "owner"), "alice");
    map().swap_node(pos, {id("basic:chest")});
    EXPECT_THAT(items(inventory(pos)), ElementsAre("basic:stick"));

    // Setting a chest over a chest still makes a new one: the metadata goes and eight empty slots
    // are laid out.
    map().set_node(pos, {id("basic:chest")});
    EXPECT_EQ(meta(pos, "owner"), "");
    EXPECT_EQ(map().lists(pos)->at("main"), std::vector<ItemStack>(8));
}

TEST_F(Nodes, AnIdTakenBeforeItsNameBecameAnAliasIsStoredAsTheNodesOwn) {
    ContentId early{};
    enter([&](Host& host) {
        // The id is handed out before the alias exists, so `early` keeps its old value and each
        // way of writing, single node or buffer, has to translate it.
        early = host.registry().content_id("test:old_stone");
        host.registry().register_alias("test:old_stone", "basic:stone");
    });
    const NodePos pos{3, 1, 3};
    map().set_node(pos, {early});
    EXPECT_EQ(map().get_node(pos).id, id("basic:stone"));
    const VoxelBuffer buffer{.area = {pos.above(), pos.above()}, .data = {early}};
    map().write_voxels(buffer);
    EXPECT_EQ(map().content(pos.above()), id("basic:stone"));
}

TEST_F(Nodes, WhatIsNotLoadedOrBeyondTheWorldReadsAsIgnoreAndTakesNoWrite) {
    enter();
    join("bob", Vec3{world_limit, 1, 0});
    join("carol", Vec3{1280, 1, 0});  // in the chunk that shares a slot with the first
    EXPECT_EQ(node({world_limit, 0, 0}), "basic:grass");
    EXPECT_EQ(node({1280, 0, 0}), "basic:grass");
    // 48 is one past the loaded edge. 2560 is 32 chunks of 80 away, twice the distance of the
    // chunk at 1280, so by the same wrap it must not be answered from a chunk that holds the slot.
    for (const NodePos pos : {NodePos{48, 0, 0}, {2560, 0, 0}, {world_limit + 1, 0, 0}, {INT_MAX, INT_MIN, 0}}) {
        map().set_node(pos, {id("basic:chest")});
        map().set_meta(pos, "key", "text");
        map().check_for_falling(pos);
        EXPECT_EQ(map().content(pos), ContentId::ignore);
        EXPECT_EQ(meta(pos, "key"), "");
    }
    // Ignore stands for a node that is not there, so it is not stored in a loaded place either.
    map().set_node({0, 0, 0}, {ContentId::ignore});
    EXPECT_EQ(node({0, 0, 0}), "basic:grass");
}

TEST_F(Nodes, SearchesCrossBlocksInIndexOrderAndFollowChanges) {
    enter();
    // Listed in the order a search returns them: z slowest, then y, then x. So z -1 comes first in
    // spite of its y of 5, and z 1 comes last in spite of its y of -20.
    const std::vector<NodePos> places{{20, 5, -1}, {-20, 1, 0}, {20, 1, 0}, {-20, 2, 0}, {0, -20, 1}};
    for (const NodePos pos : places) setnode(pos, "basic:glass");
    // The reference is still used after further sets are made, so a set has to stay where it is.
    const NodeSet& glass = nodes({"basic:glass"});
    EXPECT_EQ(map().find_nodes({{INT_MIN, INT_MIN, INT_MIN}, {INT_MAX, INT_MAX, INT_MAX}}, glass), places);
    EXPECT_THAT(map().find_nodes({{-20, 2, 0}, {19, 5, 0}}, glass), ElementsAre(places[3]));
    EXPECT_THAT(map().find_nodes({{47, 0, 0}, {48, 0, 0}}, nodes({"ignore"})), ElementsAre(NodePos{48, 0, 0}));

    EXPECT_TRUE(map().has_node_near({0, -20, 1}, 0, glass));
    // The radius spans a cube: 3 on each axis is within reach, though the straight distance is
    // about 5.2. With z at -3 that axis needs 4 and the search misses.
    EXPECT_TRUE(map().has_node_near({-3, -23, -2}, 3, glass));
    EXPECT_FALSE(map().has_node_near({-3, -23, -3}, 3, glass));
    // 45 + 3 touches the unloaded 48, while 44 + 3 ends at 47.
    EXPECT_TRUE(map().has_node_near({45, 0, 0}, 3, nodes({"ignore"})));
    EXPECT_FALSE(map().has_node_near({44, 0, 0}, 3, nodes({"ignore"})));
    for (const NodePos pos : places) map().remove_node(pos);
    EXPECT_FALSE(map().has_node_near({}, INT_MAX, glass));
}

// A search passes over rows without the kinds it wants, and over blocks of one kind, so it is held against the nodes
// read one by one: in a block with many of the kinds, across block edges and in a block of nothing but air.
TEST_F(Nodes, SearchesFindWhatReadingEachNodeFinds) {
    enter();
    const std::vector<std::string> kinds{"basic:glass", "basic:torch", "basic:plant", "basic:slab", "basic:tree"};
    // The strides give 60 different places inside the area: i = 1 puts a torch at {-9, 3, -12}.
    for (int i = 0; i < 60; ++i) setnode({i * 7 % 33 - 16, i * 5 % 19 - 2, i * 3 % 31 - 15}, kinds[i % 5]);
    const Area area{{-16, -3, -15}, {16, 17, 15}};
    const std::vector<std::vector<std::string>> searches{{kinds[0]}, kinds, {"air", kinds[1]}, {"basic:dirt"}};
    for (const std::vector<std::string>& names : searches) {
        const NodeSet& wanted = nodes(names);
        std::vector<NodePos> read;
        engine::for_each_pos(area, [&](NodePos pos) {
            if (wanted.contains(map().content(pos))) read.push_back(pos);
        });
        EXPECT_EQ(map().find_nodes(area, wanted), read) << names.front() << " and " << names.size() - 1 << " more";
        // Taking the last hit needs at least one, so each search must name a kind that the area
        // holds; the dirt comes from the ground.
        EXPECT_TRUE(map().has_node_near(read.back(), 0, wanted));
    }
}

TEST_F(Nodes, AVoxelBufferWritesOnlyTheCellsThatDiffer) {
    enter();
    const NodePos kept{46, 1, 0}, replaced{47, 1, 0}, skipped{47, 0, 0};
    for (const NodePos pos : {kept, replaced}) setnode(pos, "basic:chest", 2);
    VoxelBuffer buffer = map().read_voxels(Area::around(replaced, 1));
    EXPECT_EQ(buffer.data[buffer.area.index({48, 1, 0})], ContentId::ignore);

    buffer.data[buffer.area.index(replaced)] = id("basic:torch");
    // A cell of ignore leaves the node in the map as it is.
    buffer.data[buffer.area.index(skipped)] = ContentId::ignore;
    map().write_voxels(buffer);
    // The torch inherits neither param2 nor metadata from the chest it replaced. The chest at 46
    // is written back with the id it already has and so keeps both.
    EXPECT_EQ(map().get_node(replaced), Node{id("basic:torch")});
    EXPECT_EQ(map().node_meta(replaced), nullptr);
    EXPECT_EQ(param2(kept), 2);
    EXPECT_NE(map().node_meta(kept), nullptr);
    EXPECT_EQ(node(skipped), "basic:grass");
    EXPECT_EQ(map().light(replaced.above(), 0), 12);
}

TEST_F(Nodes, FillIsSetNodeEverywhere) {
    enter();
    setnode({3, 3, 3}, "basic:chest", 2);
    // 18 * 16 * 16 = 4608 nodes. Counting glass in the whole chunk shows that none is missing and
    // none lies outside.
    const Area area{{-1, 0, 0}, {16, 15, 15}};
    map().fill(area, {id("basic:glass")});
    EXPECT_EQ(std::ssize(find("basic:glass", {-32, -32, -32}, {47, 47, 47})), area.volume());
    EXPECT_EQ(map().get_node({3, 3, 3}), Node{id("basic:glass")});
    EXPECT_EQ(map().node_meta({3, 3, 3}), nullptr);

    // Filling constructs each chest, so the inventories exist at the corner as well as inside.
    map().fill(area, {id("basic:chest")});
    for (const NodePos pos : {area.min, NodePos{3, 3, 3}}) EXPECT_NE(map().lists(pos), nullptr);
}

TEST_F(Nodes, LooseNodesFallAndAttachedOnesDropOff) {
    enter([](Host& host) {
        host.registry().register_node({.name = "test:snow", .groups = {{"falling_node", 1}, {"float", 1}}});
        host.registry().register_node({.name = "test:sign",
                                       .paramtype2 = ParamType2::wallmounted,
                                       .walkable = false,
                                       .groups = {{"attached_node", 1}}});
    });
    setnode({0, 1, 0}, "basic:water");
    setnode({0, 6, 0}, "basic:sand");
    setnode({0, 7, 0}, "basic:gravel");
    setnode({0, 8, 0}, "basic:plant");
    // With param2 3 a sign holds on to the node at its lower x: this one to the gravel, which
    // falls, the next one to the stone, which stays.
    setnode({1, 7, 0}, "test:sign", 3);
    setnode({-1, 7, 0}, "test:sign", 3);
    setnode({-2, 7, 0}, "basic:stone");
    // The check starts in the empty place under the sand. The sand takes the place of the water at
    // y 1, the gravel lands on it at 2, and the plant on top loses its ground and drops as an
    // item.
    map().check_for_falling({0, 5, 0});
    EXPECT_EQ(node({0, 1, 0}), "basic:sand");
    EXPECT_EQ(node({0, 2, 0}), "basic:gravel");
    EXPECT_THAT(find("air", {0, 3, 0}, {0, 8, 0}), testing::SizeIs(6));
    EXPECT_THAT(find("test:sign", {-1, 7, 0}, {1, 7, 0}), ElementsAre(NodePos{-1, 7, 0}));
    EXPECT_THAT(dropped_items(), testing::UnorderedElementsAre("basic:plant", "test:sign"));

    // Snow floats on the water that sand would displace, and sand rests on a torch instead of
    // replacing it.
    for (const auto& [loose, below] : {std::pair{"test:snow", "basic:water"}, {"basic:sand", "basic:torch"}}) {
        setnode({9, 1, 0}, below);
        setnode({9, 5, 0}, loose);
        map().check_for_falling({9, 5, 0});
        EXPECT_EQ(node({9, 1, 0}), below);
        EXPECT_EQ(node({9, 2, 0}), loose);
        setnode({9, 2, 0}, "air");
    }
}

TEST_F(Nodes, PathsKeepToTheirLimits) {
    enter();
    const NodePos from{0, 1, 0}, to{4, 1, 0};
    fill({2, 1, -3}, {2, 2, 3}, "basic:stone");
    // Round the wall takes 4 moves aside, 4 ahead and 4 back, so 13 points, and needs distance 4
    // to reach z 4. Over it takes 5 points, but needs a jump and a drop of 2 and enough distance
    // for y 3, which 1 does not give.
    const struct {
        PathLimits limits;
        std::size_t points;
    } cases[] = {{{4, 1, 1}, 13}, {{3, 1, 1}, 0}, {{3, 2, 1}, 0}, {{3, 2, 2}, 5}, {{1, 2, 2}, 0}};
    for (const auto& [limits, points] : cases) {
        const std::vector<NodePos> way = map().find_path(from, to, limits);
        ASSERT_EQ(way.size(), points) << limits.search_distance << limits.max_jump << limits.max_drop;
        EXPECT_TRUE(way.empty() || (way.front() == from && way.back() == to));
    }

    // A ceiling at y 3 in front of the wall takes away the space through which the jump of 2 would
    // rise.
    fill({0, 3, -3}, {1, 3, 3}, "basic:stone");
    EXPECT_THAT(map().find_path(from, to, {3, 2, 2}), testing::Not(testing::SizeIs(5))) << "no room to jump";
    EXPECT_THAT(map().find_path(from, {0, -1, 0}, {5, 1, 1}), IsEmpty());
    EXPECT_THAT(map().find_path(from, {60, 1, 0}, {INT_MAX, INT_MAX, INT_MAX}), IsEmpty());
    EXPECT_THAT(map().find_path(from, from, {}), ElementsAre(from, from));
    // Both ends hang one node above the ground: the way drops to it, walks along it and still ends
    // at the place asked for.
    EXPECT_THAT(map().find_path({9, 2, 0}, {10, 2, 0}, {5, 1, 1}),
                ElementsAre(NodePos{9, 2, 0}, NodePos{9, 1, 0}, NodePos{10, 1, 0}, NodePos{10, 2, 0}));
}

}  // namespace
}  // namespace orvane::test
