/*
 * Checks sunlight and lamplight, first in a running world with figures that can be followed by
 * hand, then against a second, simple calculation. For that, a separate VoxelMap is filled from a
 * made-up terrain, edited at random, and has its chunks added and removed. FreshLight works out
 * the light of the same nodes from nothing after each round, so the map's step-by-step updates
 * must arrive at the same values.
 */
#include <map>

#include "tests/engine/map/map_test.h"

namespace orvane::test {
namespace {

using engine::ChunkPos;
using engine::side_steps;

constexpr double noon = 0.5, midnight = 0;

class Light : public MapTest {};

TEST_F(Light, SunFallsThroughClearNodesAndLosesOneForEveryOtherStep) {
    enter();
    set_time(noon);
    setnode({0, 1, 0}, "basic:plant");
    // The plant lets light in but ends the free fall of the sun, so it has 14 and not 15.
    EXPECT_EQ(light({0, 1, 0}), 14);
    EXPECT_EQ(light({0, 0, 0}), 0);

    // This roof covers the full width of the chunk, from -32 to 47, so no sun comes in until a
    // node of it is replaced.
    fill({-32, 10, -32}, {47, 10, 47}, "basic:stone");
    EXPECT_EQ(light({5, 5, 0}), 0);
    setnode({5, 10, 0}, "basic:glass");
    EXPECT_EQ(light({5, 1, 0}), 15);
    // Three steps along x and one along z from the lit column: 15 - 4 = 11.
    EXPECT_EQ(light({8, 1, 1}), 11);
    setnode({5, 10, 0}, "basic:leaves");
    // Leaves hold 14 at y = 10, and from there each of the nine steps down costs one: 14 - 9 = 5.
    EXPECT_EQ(light({5, 1, 0}), 5);
    // x = 48 belongs to the next chunk, which is not loaded. That is no value at all, not
    // darkness.
    EXPECT_EQ(map().light({48, 1, 0}), std::nullopt);
}

TEST_F(Light, SunFollowsTheTimeOfDayAndLampsDoNot) {
    enter();
    setnode({20, 1, 0}, "basic:torch");
    // Times beyond a day wrap, so 1.5 is noon again. At night a level of 2 remains under the open
    // sky.
    const std::pair<double, int> cases[] = {{0, 2},     {0.19, 2}, {0.22, 8}, {0.26, 15},
                                            {0.74, 15}, {0.78, 8}, {0.81, 2}, {1.5, 15}};
    for (const auto& [time, sky] : cases) {
        EXPECT_EQ(map().light({0, 1, 0}, time), sky) << time;
        // The brighter of the two lights counts, and the torch gives 11 at two steps.
        EXPECT_EQ(map().light({22, 1, 0}, time), std::max(sky, 11)) << time;
    }
}

TEST_F(Light, ARoofShadesAndAShaftLightsAlsoFromOutOfView) {
    enter();
    set_time(noon);
    constexpr NodePos sheltered{0, 1, 0}, open{40, 1, 40}, pit{40, -150, 40};
    go_to({0, 40, 0});
    fill({-20, 50, -20}, {20, 50, 20}, "basic:stone");
    // The player goes down along with the shaft, since each piece can only be dug where the map is
    // loaded.
    for (int y = 0; y > pit.y; y -= 10) {
        go_to({0, static_cast<double>(y), 0});
        fill({40, y, 40}, {40, y - 10, 40}, "air");
    }
    // The first run sees the world as just edited, the second as read back from storage.
    for (int run = 0; run < 2; ++run) {
        go_to({0, 1, 0});
        // Makes sure that the roof itself is out of view, so that the shade below cannot come from
        // looking at its nodes.
        ASSERT_EQ(node({0, 50, 0}), "ignore");
        EXPECT_EQ(light(sheltered), 0);
        EXPECT_EQ(light(open), 15);
        go_to({0, -150, 0});
        EXPECT_EQ(light(pit), 15);
        restart();
    }

    go_to({0, 80, 0});
    // Opens the roof from above; the ground below must have the sun when the player is back.
    setnode({0, 50, 0}, "basic:glass");
    go_to({0, 1, 0});
    EXPECT_EQ(light(sheltered), 15);
}

// Solid below y = 40, with caverns; the sky begins higher on one side, as if a mountain stood there.
class Caverns final : public engine::Terrain {
public:
    explicit Caverns(ContentId stone) : stone_(stone) {}

    void generate(ChunkPos chunk, engine::GeneratedChunk& generated) override {
        // The nodes are appended in the order of for_each_pos, so anything left in the buffer
        // would shift them all.
        generated.content.clear();
        engine::for_each_pos(chunk.area(), [&](NodePos pos) {
            // The bands in x, z and y are 7, 9 and 5 nodes wide, and whole-number division makes
            // cells of them, of which every third along an axis is solid. At 48, 48, 48 that is (6
            // + 5 + 9) % 3 = 2, so hollow.
            const bool hollow = pos.y >= 40 && pos.y <= 55 ? (pos.x / 7 + pos.z / 9 + pos.y / 5) % 3 != 0 : pos.y > 55;
            generated.content.push_back(hollow ? ContentId::air : stone_);
        });
    }
    // The border x + z = 95 runs past the corner at 48, 48 where the chunks meet, so both levels
    // come into play within the compared area.
    int sky_level(int x, int z) const override { return x + z > 95 ? 60 : 40; }
    NodePos start_point() const override { return {}; }

private:
    ContentId stone_;
};

// Light from first principles, for the nodes of an area beyond which all is dark or of no influence.
class FreshLight {
public:
    FreshLight(const engine::VoxelMap& map, const engine::ContentRegistry& registry, const engine::Terrain& terrain,
               const Area& area)
        : area_(area), sun_(area.volume()), lamp_(area.volume()) {
        const VoxelBuffer nodes = map.read_voxels(area);
        std::vector<NodePos> lit;
        engine::for_each_pos(area, [&](NodePos pos) {
            const std::size_t index = area.index(pos);
            // Nodes that are not loaded keep zero for both lights and pass nothing on.
            if (nodes.data[index] == ContentId::ignore) return;
            const engine::NodeTraits traits = registry.traits(nodes.data[index]);
            lamp_[index] = traits.light_source;
            // A node under open sky starts at 15 if sunlight falls through it and at 14 if it only
            // lets light in.
            if (traits.lit && sees_sky(map, registry, terrain, pos.above()))
                sun_[index] = 14 + traits.sunlight_propagates;
            if (sun_[index] > 0 || lamp_[index] > 0) lit.push_back(pos);
        });
        // The list serves as a queue that grows during the loop, hence the index: push_back may
        // move the elements. A node can enter again when brighter light reaches it, and the loop
        // ends because levels only rise and have an upper bound.
        for (std::size_t next = 0; next < lit.size(); ++next) {
            const std::size_t from = area.index(lit[next]);
            for (const NodePos step : side_steps) {
                const NodePos pos = lit[next] + step;
                if (!area.contains(pos)) continue;
                const std::size_t to = area.index(pos);
                // Goes on if either light would gain. The two are spread together but kept apart,
                // because the time of day dims only the sun.
                if (sun_[to] >= sun_[from] - 1 && lamp_[to] >= lamp_[from] - 1) continue;
                if (nodes.data[to] == ContentId::ignore || !registry.traits(nodes.data[to]).lit) continue;
                // The maximum keeps the light that does not gain, and stops a level of 0 from
                // passing on -1.
                sun_[to] = std::max(sun_[to], sun_[from] - 1);
                lamp_[to] = std::max(lamp_[to], lamp_[from] - 1);
                lit.push_back(pos);
            }
        }
    }

    int at_noon(NodePos pos) const { return std::max(sun_[area_.index(pos)], lamp_[area_.index(pos)]); }
    // Division rounds down, so at midnight 15 becomes 2, levels from 8 to 14 become 1, and the
    // rest 0.
    int at_midnight(NodePos pos) const { return std::max(sun_[area_.index(pos)] * 2 / 15, lamp_[area_.index(pos)]); }

private:
    // Above the area there is only air.
    bool sees_sky(const engine::VoxelMap& map, const engine::ContentRegistry& registry, const engine::Terrain& terrain,
                  NodePos pos) const {
        for (; pos.y <= area_.max.y; ++pos.y) {
            const ContentId id = map.content(pos);
            // Where the chunk above is not loaded, the terrain's sky level decides, as nothing
            // else is known there.
            if (id == ContentId::ignore) return pos.y >= terrain.sky_level(pos.x, pos.z);
            if (!registry.traits(id).sunlight_propagates) return false;
        }
        return true;
    }

    Area area_;
    std::vector<int> sun_, lamp_;
};

// Eight chunks meet in the middle of the edited area, and come and go while it is edited.
TEST_F(Light, EqualsFreshLightAfterRandomEditsLoadsAndUnloads) {
    start({.load = [](Host& host) { host.registry().register_node({.name = "test:furnace", .light_source = 8}); }});
    engine::ContentRegistry& registry = engine().content_registry();
    Caverns terrain(id("basic:stone"));
    engine::VoxelMap voxels(host(), engine().guard(), registry, 1);
    voxels.start(terrain);

    // Holds the encoded blocks of removed chunks by their number. Only unsaved blocks are written
    // on removal, so those from earlier removals have to stay.
    std::map<ChunkPos, std::map<int, std::string>> stored;
    const auto toggle = [&](ChunkPos chunk) {
        if (voxels.has_chunk(chunk)) {
            voxels.encode_unsaved(chunk, [&](int number, std::string_view bytes) { stored[chunk][number] = bytes; });
            voxels.remove_chunk(chunk);
        } else if (stored.contains(chunk)) {
            // The keys ascend, which puts the blocks in the order of their numbers; add_stored
            // gets them without any.
            const auto blocks = stored[chunk] | std::views::values;
            voxels.add_stored(chunk, std::vector(blocks.begin(), blocks.end()));
        } else {
            engine::GeneratedChunk generated;
            terrain.generate(chunk, generated);
            voxels.add_generated(chunk, generated);
        }
    };

    constexpr NodePos corner{48, 48, 48};
    // The reached area goes 14 nodes beyond the compared one in x and z. Light of 15 loses one
    // with each step, so from 15 nodes away nothing arrives. Below y = 34 all is solid and above
    // 62 all is air, as edits stay between 35 and 61.
    const Area compared = Area::around(corner, 10), reached{{24, 34, 24}, {72, 62, 72}};
    // Air and stone are listed twice, so each makes up a quarter of the picks.
    std::vector<ContentId> kinds{ContentId::air, ContentId::air, id("test:furnace")};
    for (const char* name : {"stone", "stone", "glass", "leaves", "torch"}) kinds.push_back(id(str("basic:", name)));

    Random random(7);
    for (int round = 0; round < 24; ++round) {
        for (int toggles = round == 0 ? 9 : random.range(0, 2); toggles > 0; --toggles) {
            const ChunkPos chunk{random.range(0, 1), random.range(0, 1), random.range(0, 1)};
            // A loaded chunk is removed only while more than five are there, so that enough
            // remains to compare.
            if (!voxels.has_chunk(chunk) || voxels.chunk_count() > 5) toggle(chunk);
            // Settling only now and then lets changes pile up in some rounds and be worked off
            // singly in others.
            if (random.one_in(2)) voxels.settle_light();
        }
        for (int edits = random.range(0, 60); edits > 0; --edits) {
            const NodePos pos = corner + NodePos{random.range(-9, 9), random.range(-9, 9), random.range(-9, 9)};
            // Seven edits in eight change a single node, the others a cube up to nine wide.
            voxels.fill(Area::around(pos, random.one_in(8) ? random.range(1, 4) : 0), {random.pick(kinds)});
            if (random.one_in(10)) voxels.settle_light();
        }
        // Rounds 7 and 23 clear a wide slab just below the border at y = 48, and round 15 fills it
        // with stone, which changes much light at once.
        if (round % 8 == 7)
            voxels.fill({{26, 36, 26}, {60, 47, 60}}, {round == 15 ? id("basic:stone") : ContentId::air});

        const FreshLight fresh(voxels, registry, terrain, reached);
        // Both times are needed: at noon bright sun can hide a wrong lamp level, and at midnight
        // the sun is too weak to show most of its errors.
        ASSERT_FALSE(engine::any_pos(compared,
                                     [&](NodePos pos) {
                                         return voxels.is_loaded(pos) &&
                                                (voxels.light(pos, noon) != fresh.at_noon(pos) ||
                                                 voxels.light(pos, midnight) != fresh.at_midnight(pos));
                                     }))
            << "in round " << round;
    }
}

}  // namespace
}  // namespace orvane::test
