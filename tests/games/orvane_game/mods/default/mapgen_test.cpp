/*
 * Tests the parts of map generation that are written as code: scattered decorations, papyrus and
 * nyancats, and the ore generator. Most tests call these functions directly on a flat world with a
 * chosen seed and then search one chunk for the nodes placed. Several replay the seeded draws to
 * know the outcome in advance, so they depend on the order and ranges of those draws. The last
 * test opens its own worlds to compare map generators.
 */
#include "default/mapgen/generate_ore.h"
#include "default/mapgen/scatter.h"
#include "tests/games/orvane_game/mods/default/base_world_test.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Mapgen : public BaseWorldTest {
protected:
    // One chunk of 80 nodes along each axis; searches do not look beyond it.
    static constexpr Area chunk{{-32, -32, -32}, {47, 47, 47}};

    const default_::Decoration& decoration() { return mod<default_::Default>().decoration; }
    std::vector<NodePos> all(std::string_view name) { return find(name, chunk.min, chunk.max); }

    // Records the columns that scatter visits with seed 7. The density is a plain function
    // pointer, so a lambda passed here cannot capture anything.
    std::vector<NodePos> tries(const Area& area, double (*density)(double)) {
        std::vector<NodePos> columns;
        default_::scatter(host().map(), area, 7, {.density = density}, [&](int x, int z, Random&) {
            columns.push_back({x, 0, z});
        });
        return columns;
    }
};

TEST_F(Mapgen, EveryDivisionOfASurfaceChunkStartsFromTheSameDraws) {
    // A density of 0.9 gives one try in each division, whereas -0.1 below gives none.
    const auto one_each = [](double) { return 0.9; };
    Random draws(7 + 1);
    // Braces evaluate from left to right, so x is drawn before z, as the expected columns require.
    const NodePos offset{draws.range(0, 16), 0, draws.range(0, 16)};
    EXPECT_THAT(
        tries({{0, 0, 0}, {31, 2, 31}}, one_each),
        ElementsAre(offset, offset + NodePos{0, 0, 16}, offset + NodePos{16, 0, 0}, offset + NodePos{16, 0, 16}));
    // The area must reach from y = 0 or lower up to 2 or higher: 0 to 2 worked above, but 1 to 40
    // and -9 to 1 do not.
    EXPECT_THAT(tries({{0, 1, 0}, {31, 40, 31}}, one_each), IsEmpty());
    EXPECT_THAT(tries({{0, -9, 0}, {31, 1, 31}}, one_each), IsEmpty());
    EXPECT_THAT(tries(chunk, [](double) { return -0.1; }), IsEmpty());
}

TEST_F(Mapgen, ColumnsEndAtTheFirstSolidNodeAndNyancatsAtNone) {
    // Papyrus replaces the water and stops below the stone, so two of its four nodes are placed.
    setnode(spot.above(), "default:water_source");
    setnode(spot.above(2), "default:stone");
    decoration().make_papyrus(spot, 4);
    EXPECT_THAT(all("default:papyrus"), ElementsAre(spot, spot.above()));

    // A facing of 7 is out of range and becomes 0, with the tail along z. Facing 3 is kept and
    // turns the tail towards negative x. Both cats replace solid ground.
    decoration().make_nyancat({0, -9, 0}, 7, 2);
    decoration().make_nyancat({0, -9, 9}, 3, 1);
    EXPECT_THAT(all("default:nyancat_rainbow"), ElementsAre(NodePos{0, -9, 1}, NodePos{0, -9, 2}, NodePos{-1, -9, 9}));
    EXPECT_EQ(param2({0, -9, 0}), 0);
    EXPECT_EQ(param2({-1, -9, 9}), 3);
}

TEST_F(Mapgen, TheSurfaceChunkHasOneNyancatTryInItsLowestLayer) {
    // Looks for a seed whose first draw is 0, about one in a thousand. The seeds passed over are
    // run as well and must produce nothing.
    std::uint64_t seed = 0;
    while (Random(seed + 9324342).range(0, 1000) != 0) decoration().generate_nyancats(seed++, chunk);
    // The same seed without the layer at y = -32 gives no cat.
    decoration().generate_nyancats(seed, {chunk.min.above(), chunk.max});
    EXPECT_THAT(all("default:nyancat"), IsEmpty());
    decoration().generate_nyancats(seed, chunk);
    EXPECT_THAT(all("default:nyancat"), ElementsAre(testing::Field(&NodePos::y, -32)));
}

TEST_F(Mapgen, GenerateOreFillsItsBandAndRefusesArgumentsOutsideItsLimits) {
    const auto generate = [this](double density, int size, int count) {
        // Clearing the output first ties the warning and any error to this one call.
        output = {};
        default_::generate_ore(host(),
                               {.name = "default:goldblock",
                                .wherein = "default:dirt",
                                .chunks_per_volume = density,
                                .chunk_size = size,
                                .ore_per_chunk = count,
                                .height_min = -20,
                                .height_max = -2},
                               chunk, 5);
        EXPECT_TRUE(logged("WARNING: default.generate_ore is deprecated"));
    };
    // In order: nine ores in a cube of 2 * 2 * 2 = 8 nodes, no ore, no size, a cube wider than the
    // chunk's 80 nodes, a size whose cube overflows 64 bits, and two densities that give no usable
    // count.
    const std::tuple<double, int, int> refused[] = {
        {0.01, 2, 9}, {0.01, 2, 0}, {0.01, 0, 1}, {0.01, 81, 1}, {0.01, 1 << 30, 1}, {NAN, 2, 8}, {1e300, 2, 8},
    };
    for (const auto& arguments : refused) {
        std::apply(generate, arguments);
        EXPECT_THAT(log_lines(LogLevel::error), SizeIs(1)) << testing::PrintToString(arguments);
    }
    EXPECT_THAT(all("default:goldblock"), IsEmpty());

    generate(0.01, 2, 8);
    // Ore replaces nothing but dirt, so although the band reaches down to -20, it shows up in the
    // top two layers alone.
    EXPECT_THAT(
        all("default:goldblock"),
        testing::AllOf(SizeIs(testing::Gt(100)), testing::Each(testing::Field(&NodePos::y, testing::AnyOf(-3, -2)))));
}

using Ores = GameTest;

TEST_F(Ores, PocketsOfWaterComeOnlyWithTheIndevGenerator) {
    open_world({.mods = {"default"}});
    EXPECT_THAT(find("default:water_source", {-32, -32, -32}, {47, 47, 47}), IsEmpty());
    restart({.mods = {"default"}, .settings = {{"mg_name", "indev"}}});
    // The 80 layers searched, -112 to -33, lie directly below those searched above.
    go_to({0, -70, 0});
    EXPECT_THAT(find("default:water_source", {-32, -112, -32}, {47, -33, 47}), testing::Not(IsEmpty()));
}

}  // namespace
}  // namespace orvane::test
