/*
 * Checks which chunks are in memory as players join, move and leave, and when their generation
 * handlers and stored entities are run. Chunks here are 80 nodes wide with borders at x -32 and
 * 48, so positions near 48 bring a second chunk into view. The tests read the engine's status
 * counts, and some restart the world to tell loading from generating.
 */
#include "engine/engine.h"
#include "tests/support/resident_memory.h"
#include "tests/support/world_test.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;

using ChunkLoading = WorldTest;

TEST_F(ChunkLoading, KeepsExactlyWhatIsInViewOfSomebody) {
    start();
    const auto chunks = [&] { return engine().status().chunks; };
    const Player alice = join("alice", Vec3{31, 1, 0});
    EXPECT_EQ(chunks(), 1u);
    // One step brings the border into view: x 31 needs one chunk and x 32 two, which fits a reach
    // of 16 nodes, as 32 + 16 = 48.
    go_to({32, 1, 0});
    EXPECT_EQ(chunks(), 2u);

    join("bob", Vec3{world_limit, 1, -world_limit});
    EXPECT_EQ(node({world_limit, 0, -world_limit}), "basic:grass");
    leave();
    EXPECT_EQ(chunks(), 2u);

    alice.set_position({800, 1, 0});
    // Setting the position does not load or drop chunks by itself in this test's flow; the step
    // carries it out before the count is read.
    step();
    EXPECT_EQ(chunks(), 1u);
    EXPECT_EQ(node({800, 0, 0}), "basic:grass");
    EXPECT_EQ(node({0, 0, 0}), "ignore");
}

TEST_F(ChunkLoading, ActivatesStoredEntitiesWithTheJoiningPlayerAlreadyThere) {
    struct Pet : Entity {
        explicit Pet(Players& connected) : players(connected) {}
        // Looks the player up once, at activation. After the restart that happens while alice is
        // joining, so she must be findable by then.
        void on_activate(std::string_view) override { owner = players.find("alice"); }

        Players& players;
        Player owner;
    };
    start({.load = [](Host& host) {
        host.registry().register_entity(
            {.name = "test:pet", .create = [&host] { return std::make_unique<Pet>(host.players()); }});
    }});
    join("alice");
    spawn("test:pet", {3, 1, 0});

    restart();
    EXPECT_TRUE(objects("test:pet").at(0).entity<Pet>()->owner.exists());
}

TEST_F(ChunkLoading, TellsOfEachNewChunkOnceWhenItsCompanionsAreLit) {
    std::vector<int> generated;
    start({.load = [&](Host& host) {
        host.events().on_generated([&](const Area& chunk, std::uint64_t) {
            generated.push_back(chunk.min.x);
            // When the first chunk is announced, the one across the border must already be there,
            // lit and open to changes.
            if (chunk.min.x != -32) return;
            EXPECT_EQ(host.map().light({48, 1, 0}, 0.5), sunlight);
            host.map().remove_node({48, 0, 0});
        });
    }});
    join("alice", Vec3{40, 1, 0});
    go_to({800, 1, 0});
    go_to({40, 1, 0});
    // Going back and restarting load stored chunks, so neither adds an entry, and the removed node
    // is still air.
    restart();
    EXPECT_THAT(generated, ElementsAre(-32, 48, 768));
    EXPECT_EQ(node({48, 0, 0}), "air");
}

TEST_F(ChunkLoading, ActivatesEntitiesOnceTheChunksAroundAreThere) {
    struct Lookout : Entity {
        explicit Lookout(Host& server) : host(server) {}
        void on_activate(std::string_view) override {
            // Reads a node across the border from the entity at x 47. A neighbour not yet loaded
            // would give "ignore", both at the spawn and after the restart.
            host.print(host.registry().content_name(host.map().content({48, 0, 0})));
        }
        Host& host;
    };
    start({.load = [](Host& host) {
        host.registry().register_entity(
            {.name = "test:lookout", .create = [&] { return std::make_unique<Lookout>(host); }});
    }});
    join("alice", Vec3{40, 1, 0});
    spawn("test:lookout", {47, 1, 0});
    restart();
    EXPECT_THAT(output.prints, ElementsAre("basic:grass", "basic:grass"));
}

TEST_F(ChunkLoading, ARefusedJoinLoadsNothing) {
    start();
    EXPECT_THROW(join("no blanks"), std::runtime_error);
    EXPECT_THROW(join("alice", Vec3{0, 1e9, 0}), std::runtime_error);
    EXPECT_EQ(engine().status().chunks, 0u);
    EXPECT_EQ(engine().status().objects, 0u);
}

TEST_F(ChunkLoading, GivesBackTheMemoryOfACrowdThatHasLeft) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator holds freed memory back to catch late uses of it";
#endif
    start({.hills = true, .settings = {{"view_range", "80"}}});
    join("host");
    // Taken after the first player has joined, so that player's chunks are not part of the rise.
    const double before = resident_megabytes();
    constexpr int crowd = 15;
    for (int index = 0; index < crowd; ++index) {
        // Spacing of 400 keeps the views of 80 apart, so each traveller brings chunks of their
        // own.
        join(str("traveller", index), Vec3{(index + 1) * 400.0, 10, index % 3 * 400.0});
    }
    const double rise = resident_megabytes() - before;
    ASSERT_GT(rise, 100) << "the crowd's chunks are too few to tell";
    for (int index = 0; index < crowd; ++index) {
        as(str("traveller", index));
        leave();
    }
    // What remains is the first player's 3 * 3 * 3 chunks.
    EXPECT_EQ(engine().status().chunks, 27u);
    EXPECT_LT(resident_megabytes() - before, rise / 4);
}

}  // namespace
}  // namespace orvane::test
