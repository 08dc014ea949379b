/*
 * Scoops liquids into buckets and pours them out again, both with endless liquids and with finite
 * ones that have levels. The tests work on one spot above the ground: scoop() covers taking, and
 * expect_pourings() runs tables of pouring cases. How full a bucket is travels as text in the
 * item's metadata and becomes the node's param2 when poured.
 */
#include "bucket/bucket.h"

#include "tests/games/game_test.h"
#include "tests/support/protected_area.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;

constexpr NodePos spot{5, 1, 5};
constexpr char source[] = "default:water_source";
constexpr char flowing[] = "default:water_flowing";

// One row of a table: the bucket's metadata, the node and param2 at the spot beforehand, and the
// node and param2 expected afterwards.
struct Pouring {
    const char* fullness;
    const char* into;
    int into_level;
    const char* result;
    int level;
};

class Buckets : public GameTest {
protected:
    void start_with(const char* liquid_finite) {
        open_world({.mods = {"bucket"},
                    .load =
                        [](Host& host) {
                            // Registers a liquid without a bucket item of its own, so ice is known
                            // as a source but cannot be scooped up.
                            host.mod<bucket::Bucket>().register_liquid(
                                {.source = "default:ice", .flowing = "default:snow"});
                        },
                    .settings = {{"liquid_finite", liquid_finite}}});
    }

    ItemStack scoop(std::string_view name, int level = 0) {
        setnode(spot, name, level);
        player().set_wielded_item("bucket");
        use(spot);
        // Taking and the filled bucket go together: if the bucket stays empty, the node must be
        // untouched, and otherwise it must be gone.
        EXPECT_EQ(node(spot), wielded() == "bucket:bucket_empty" ? name : "air");
        return wielded();
    }

    void expect_pourings(const std::vector<Pouring>& cases) {
        for (const auto& [fullness, into, into_level, result, level] : cases) {
            SCOPED_TRACE(str("\"", fullness, "\" into ", into));
            setnode(spot, into, into_level);
            player().set_wielded_item(str("bucket:bucket_water 1 0 ", fullness));
            // A click on the node below targets the spot itself.
            place(spot.below());
            EXPECT_EQ(node(spot), result);
            EXPECT_EQ(param2(spot), level);
            EXPECT_EQ(wielded(), "bucket:bucket_empty");
        }
    }
};

TEST_F(Buckets, ItTakesAndPoursSources) {
    start_with("false");
    EXPECT_EQ(scoop(source), "bucket:bucket_water 1 0 8");
    EXPECT_EQ(scoop("default:lava_source"), "bucket:bucket_lava 1 0 8");
    for (const char* name : {flowing, "default:stone", "default:ice"}) EXPECT_EQ(scoop(name), "bucket:bucket_empty");
    // With endless liquids, pouring gives a source even onto flowing water. Metadata that is
    // empty, negative, above 255 or not a plain whole number counts as a full bucket of 8.
    expect_pourings({{"8", "air", 0, source, 8},
                     {"3", flowing, 4, source, 3},
                     {"", "air", 0, source, 8},
                     {"256", "air", 0, source, 8},
                     {"-1", "air", 0, source, 8},
                     {"1e99", "air", 0, source, 8}});
}

TEST_F(Buckets, FiniteLiquidsAddUp) {
    start_with("true");
    EXPECT_EQ(scoop(flowing, 3), "bucket:bucket_water 1 0 3");
    // Levels of the same liquid add up: 3 + 4 = 7 still flows, while a sum of 8 or more becomes a
    // source held at 8. Lava is replaced, so its 4 is not added. Into air, a bucket of 200 keeps
    // its level.
    expect_pourings({{"3", "air", 0, flowing, 3},
                     {"3", flowing, 4, flowing, 7},
                     {"3", flowing, 255, source, 8},
                     {"3", source, 0, source, 8},
                     {"3", "default:lava_flowing", 4, flowing, 3},
                     {"200", "air", 0, source, 200}});
}

TEST_F(Buckets, ItStaysFullWhereItCannotPour) {
    start_with("false");
    wield("bucket:bucket_lava");
    set_any_node(spot, "absent:node");
    place(spot.below());
    place(spot, {0, -1, 0});
    place({47, 0, 0}, {1, 0, 0});

    setnode(spot, "air");
    wield("default:chest_locked");
    place(spot.below());
    wield("bucket:bucket_lava");
    // A click on the chest opens its form, and the bucket must stay full.
    place(spot);
    EXPECT_EQ(last_form().name, "default:chest_locked");
    EXPECT_THAT(items(inventory()), ElementsAre("bucket:bucket_lava"));

    // Sneaking skips the chest's form, so the lava lands on top of it.
    hold({.sneak = true});
    place(spot);
    EXPECT_EQ(node(spot.above()), "default:lava_source");
}

TEST_F(Buckets, ProtectionRefusesAndIsLogged) {
    start_with("false");
    // The protected area is this single node, and it needs the running host.
    const ProtectedArea land(host(), {spot, spot});
    // Drops earlier output, so that only the two refusals are compared below.
    output = {};
    EXPECT_EQ(scoop(source), "bucket:bucket_empty");
    setnode(spot, "air");
    wield("bucket:bucket_lava");
    place(spot.below());

    EXPECT_EQ(node(spot), "air");
    EXPECT_EQ(wielded(), "bucket:bucket_lava");
    EXPECT_THAT(log_lines(),
                ElementsAre("alice tried to take default:water_source at protected position (5,1,5) with a bucket",
                            "alice tried to place default:lava_source at protected position (5,1,5) with a bucket"));
    EXPECT_EQ(land.violations().size(), 2);
}

}  // namespace
}  // namespace orvane::test
