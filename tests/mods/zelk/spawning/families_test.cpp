/*
 * Runs each spawn algorithm of the table in a landscape made for it and checks that mobs turn up
 * only where the terrain suits them. The parameterised tests run a row as a periodic action, in
 * queued jobs and inline during generation. Terrain and time of day are set before a player joins,
 * because joining generates the chunk and sets the spawning off. The remaining tests cover single
 * rules, and entries that must stop the start.
 */
#include "tests/mods/zelk/spawning/spawn_world.h"

namespace orvane::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The chunk's western half is made to suit a family, and its eastern half to fall just short.
constexpr int border = 8;

// The node at a place, or null to keep the flat world's.
using Landscape = const char* (*)(NodePos);

// One row per family. Without a spawner the algorithm places its mobs directly. The bounds apply
// to spawn points, whose x runs from the chunk's western edge to east_limit; that limit departs
// from the border where terrain matters, or mobs are placed, at a distance.
struct Habitat {
    const char* periodic_name;
    const char* mapgen_name;
    Seconds interval;
    const char* spawner = nullptr;
    const char* envid = "on_ground_1";
    int height = 2;
    Landscape landscape;
    int lowest_y = 1, highest_y = 1;  // of a mob
    int east_limit = border - 1;
};

bool is_west(NodePos pos) {
    return pos.x < border;
}

// Water up to y 1, with ground from the bed downwards. A bed at -28 gives 29 nodes of water, one
// at -21 only 22.
const char* sea(NodePos pos, int bed, const char* ground) {
    return pos.y > 1 ? nullptr : pos.y > bed ? "default:water_source" : ground;
}

// Four nodes of air above the floor: a floor at -15 opens y -14 to -11.
const char* cave(NodePos pos, int floor) {
    return pos.y > floor && pos.y <= floor + 4 ? "air" : nullptr;
}

// Some limits follow from distances. The big willow's sand begins at x 8 and spoils columns 6 and
// 7 too, so 5 is the last good one. The shadows' cave opens at x 8 into a pit, and mobs keep ten
// nodes away, up to -2. In shallow water a spawner needs dirt, so it stands at x 7 at most, but it
// places mobs up to ten nodes further: 7 + 10 = 17. In the deep caves a floor at -15 will do, as
// entry_of gives -15, while one at -14 is too high.
const Habitat habitats[] = {
    {.periodic_name = "at_night",
     .mapgen_name = "at_night_spawner",
     .interval = 20,
     .spawner = "test:wild_spawner_at_night",
     .landscape = [](NodePos pos) { return !is_west(pos) && pos.y == 6 ? "default:wood" : nullptr; }},
    {.periodic_name = "big_willow",
     .mapgen_name = "big_willow_mapgen",
     .interval = 7200,
     .landscape = [](NodePos pos) { return !is_west(pos) && pos.y == 0 && pos.x % 4 == 0 ? "default:sand" : nullptr; },
     .east_limit = border - 3},
    {.periodic_name = "forrest",
     .mapgen_name = "forrest_mapgen",
     .interval = 60,
     .landscape =
         [](NodePos pos) {
             // This row ignores the border: a line of trunks at x -10 serves mobs up to five nodes
             // to its east, hence the limit of -5. The leaves cover the whole chunk, so this also
             // shows that leaves alone are not enough.
             return pos.y == 5 && pos.x == -10 ? "default:tree" : pos.y == 8 ? "default:leaves" : nullptr;
         },
     .east_limit = -5},
    {.periodic_name = "willow",
     .mapgen_name = "willow_mapgen",
     .interval = 7200,
     .landscape = [](NodePos pos) { return !is_west(pos) && pos.y == 2 ? "default:glass" : nullptr; }},
    {.periodic_name = "deep large caves",
     .mapgen_name = "deep_large_caves_spawner",
     .interval = 60,
     .spawner = "test:wild_spawner_deep_large_cave",
     .landscape = [](NodePos pos) { return cave(pos, is_west(pos) ? -15 : -14); },
     .lowest_y = -14,
     .highest_y = -14},
    {.periodic_name = "shadows",
     .mapgen_name = "shadows_spawner",
     .interval = 60,
     .spawner = "test:wild_spawner_shadows",
     .landscape = [](NodePos pos) { return !is_west(pos) && pos.y > -15 ? "air" : cave(pos, -15); },
     .lowest_y = -14,
     .highest_y = -14,
     .east_limit = border - 10},
    {.periodic_name = "deep_water",
     .mapgen_name = "deep_water_spawner",
     .interval = 60,
     .spawner = "test:wild_spawner_deep_water",
     .envid = "deep_water",
     .height = -1,
     .landscape = [](NodePos pos) { return sea(pos, is_west(pos) ? -28 : -21, "default:sand"); },
     .lowest_y = -26,
     .highest_y = -19},
    {.periodic_name = "in_shallow_water",
     .mapgen_name = "in_shallow_water_spawner",
     .interval = 60,
     .spawner = "test:wild_spawner_shallow_water",
     .envid = "shallow_waters",
     .height = -1,
     .landscape = [](NodePos pos) { return sea(pos, -6, is_west(pos) ? "default:dirt" : "default:sand"); },
     .lowest_y = -4,
     .highest_y = 1,
     .east_limit = border + 9},
    {.periodic_name = "in_air1",
     .mapgen_name = "in_air1_spawner",
     .interval = 3600,
     .spawner = "test:wild_spawner",
     .envid = "flight_1",
     .height = -1,
     .landscape =
         [](NodePos pos) { return pos.y < 1                      ? nullptr
                                  : !is_west(pos) && pos.y >= 21 ? "default:glass"
                                                                 : "air"; },
     .lowest_y = 11,
     .highest_y = 21},
};

// GoogleTest finds this function by its name and uses it in messages, where it would otherwise
// print the row's raw bytes.
void PrintTo(const Habitat& habitat, std::ostream* out) {
    *out << habitat.mapgen_name;
}

zelk::SpawnEntry entry_of(std::string algorithm, int height = 2) {
    return {std::move(algorithm), 0.02, 10, height, -15, 60};
}

// Rewrites each chunk as it is generated. The landscape is asked once per x and y, with z 0, and
// its answer fills the whole row along z, so a landscape must not depend on z.
void shape_chunks(Host& host, Landscape landscape) {
    host.events().on_generated([&host, landscape](const Area& chunk, std::uint64_t) {
        VoxelBuffer voxels = host.map().read_voxels(chunk);
        for (int y = chunk.min.y; y <= chunk.max.y; ++y) {
            for (int x = chunk.min.x; x <= chunk.max.x; ++x) {
                const char* name = landscape({x, y, 0});
                if (!name) continue;
                const ContentId node = host.registry().content_id(name);
                for (int z = chunk.min.z; z <= chunk.max.z; ++z) voxels.data[chunk.index({x, y, z})] = node;
            }
        }
        host.map().write_voxels(voxels);
    });
}

class Families : public ZelkTest, public testing::WithParamInterface<Habitat> {
protected:
    void start_at_midnight(const char* algorithm, std::function<void(Host&)> prepare) {
        const Habitat& habitat = GetParam();
        start(with_kinds({wild({entry_of(algorithm, habitat.height)}, habitat.envid)}, {.load = [=](Host& host) {
                             shape_chunks(host, habitat.landscape);
                             prepare(host);
                         }}));
        // Has to precede the join, or the chunk would be generated, and inline spawning done, at
        // another time of day.
        set_time(0);
        join();
    }

    // Spawners, or without them the mobs themselves.
    std::size_t placed() { return (GetParam().spawner ? objects(GetParam().spawner) : mobs("test:wild")).size(); }

    void expect_mobs_in_habitat_only() {
        wait(2);
        std::vector<NodePos> places;
        for (const Object found : mobs("test:wild")) {
            places.push_back(to_node(mob(found).dynamic_data.spawning.spawnpoint));
        }
        const Habitat& habitat = GetParam();
        const Area home{{home_chunk.min.x, habitat.lowest_y, home_chunk.min.z},
                        {habitat.east_limit, habitat.highest_y, home_chunk.max.z}};
        EXPECT_THAT(places, Not(IsEmpty()));
        // Dropping the good places leaves the strays, which a failure then lists.
        std::erase_if(places, [&](NodePos pos) { return home.contains(pos); });
        EXPECT_THAT(places, IsEmpty());
        EXPECT_FALSE(logged("unloaded pos"));
        EXPECT_FALSE(logged("invalid position"));
    }
};

TEST_P(Families, SpawnByAPeriodicAction) {
    std::optional<AbmDef> registered;
    start_at_midnight(GetParam().periodic_name, [&](Host& host) {
        host.registry().intercept_abms([&](AbmDef& action) {
            // Keeps a copy of the real definition before the interval is shortened, so that a wait
            // of two seconds suffices even for an action due every 7200.
            registered = action;
            action.interval = 1;
        });
    });
    ASSERT_TRUE(registered);
    EXPECT_EQ(registered->interval, GetParam().interval);
    // The chance is the inverse of the rate: 1 / 0.02 = 50.
    EXPECT_EQ(registered->chance, 50);
    expect_mobs_in_habitat_only();
    EXPECT_THAT(objects("test:wild_spawner"), IsEmpty());
    EXPECT_EQ(zelk_rtd().total_spawned, 0);
}

TEST_P(Families, SpawnInJobsAfterGeneration) {
    start_at_midnight(GetParam().mapgen_name, [](Host&) {});
    // Joining has only queued the jobs; they run during the wait that follows.
    EXPECT_EQ(placed(), 0);
    expect_mobs_in_habitat_only();
    // The counter covers what the algorithm itself placed: for a family with spawners those, and
    // not the mobs that come out of them.
    EXPECT_EQ(zelk_rtd().total_spawned, placed());
}

TEST_P(Families, SpawnInlineAtGeneration) {
    start_at_midnight(GetParam().mapgen_name, [](Host& host) { set_switch(host, "zelk_delayed_spawning", false); });
    // Checked without any wait, since generation itself must have placed them.
    EXPECT_GT(placed(), 0);
    EXPECT_EQ(zelk_rtd().zelk_job_queue.size(), 0);
    expect_mobs_in_habitat_only();
    EXPECT_EQ(zelk_rtd().total_spawned, placed());
}

// Test names may not contain spaces, which rules out periodic names such as "deep large caves".
INSTANTIATE_TEST_SUITE_P(, Families, testing::ValuesIn(habitats),
                         [](const auto& row) { return std::string(row.param.mapgen_name); });

using FamilyRules = ZelkTest;

TEST_F(FamilyRules, NightSpawnersRestByDayForTheirFullDelay) {
    start_with({wild({entry_of("at_night_spawner")})});
    wait(2);
    set_time(0);
    // The first try, after a second, fails by day, and the next is due 60 seconds later, at 61. So
    // there is no mob at 57 despite the night, but there is one at 62. Resting for half the delay,
    // as other spawners do after a failure, would have given one at 31.
    wait(55);
    EXPECT_THAT(mobs("test:wild"), IsEmpty());
    wait(5);
    EXPECT_THAT(mobs("test:wild"), Not(IsEmpty()));
}

TEST_F(FamilyRules, OtherModsNodesCanMakeAForest) {
    start(with_kinds({wild({entry_of("forrest_mapgen")})}));
    // Added after the start, so the list has to be read at spawning time and not copied at
    // registration.
    zelk_rtd().ZELK_ADDITIONAL_TREE_NODES.push_back("default:dirt");
    join();
    step();
    EXPECT_THAT(mobs("test:wild"), Not(IsEmpty()));
}

TEST_F(FamilyRules, SpawnersOfEveryFamilyVanishWithADeletedKind) {
    std::vector<zelk::SpawnEntry> entries;
    for (const Habitat& habitat : habitats) entries.push_back(entry_of(habitat.mapgen_name));
    start_with({wild(entries)});
    for (const Habitat& habitat : habitats) {
        if (habitat.spawner) spawn(habitat.spawner, {4, 1, 4});
    }
    // Names match as prefixes, so this finds the spawners of all six rows that have one.
    ASSERT_THAT(objects("test:wild_spawner"), testing::SizeIs(6));
    set_switch("zelk_delete_disabled_mobs", true);
    zelk_rtd().settings.set_serialized("zelk_blacklist", std::vector<std::string>{"test:wild"});
    restart();
    EXPECT_THAT(objects("test:wild"), IsEmpty());
}

TEST(FaultyEntries, StopTheStartAndNameWhatIsMissing) {
    // Fields left out keep their defaults, which count as not given. The rate of -1 shows that a
    // negative number is refused as well.
    const std::pair<zelk::SpawnEntry, const char*> cases[] = {
        {{.algorithm = "willow_mapgen"}, "a density above 0 for willow_mapgen"},
        {{.algorithm = "willow", .rate = -1, .density = 50}, "a rate above 0 for willow"},
        {{.algorithm = "big_willow_mapgen", .density = 50}, "a height for big_willow_mapgen"},
        {{.algorithm = "deep large caves", .rate = 0.1, .density = 50}, "a min_depth for deep large caves"},
        {{.algorithm = "shadows_spawner", .density = 50}, "a respawndelay for shadows_spawner"},
    };
    for (const auto& faulty : cases) {
        // The world is built inside the lambda because its construction is what has to throw.
        EXPECT_THAT([&] { World world(with_kinds({wild({faulty.first})})); },
                    testing::ThrowsMessage<std::exception>(HasSubstr(str("test:wild must give ", faulty.second))));
    }
}

}  // namespace
}  // namespace orvane::test
