/*
 * Drives a world through one run, ends that run, and checks what the next one finds in the same
 * folder. A restart or a stop saves first, while a kill drops whatever came after the last save,
 * so the way a run ends decides what a test proves. The player walks between two places far apart
 * to make the chunk he left unload and load again. One test also rewrites the stored header by
 * hand between two runs.
 */
#include "engine/engine.h"
#include "engine/storage/database.h"
#include "engine/storage/packer.h"
#include "tests/engine/storage/keepsakes.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using Restart = WorldTest;

constexpr NodePos chest{2, 1, 0};
constexpr Vec3 home{0, 1, 0}, abroad{800, 1, 0};

TEST_F(Restart, BringsBackMapMetadataEntitiesPlayersAndClocks) {
    start(with_keepsakes());
    join("alice", Vec3{3.5, 1, -4});
    face(2);
    give("basic:pick 1 500 heirloom");
    player().set_hp(7.5);
    setnode(chest, "basic:chest", 3);
    inventory(chest).add_item("main", "test:coin 9");
    host().map().set_meta(chest, "owner", "alice");
    setnode({0, -2, 0}, "basic:torch");
    spawn("test:note", {5, 2, 5}, "remember");
    set_time(0.9);
    // Moves the clocks on before they are read. The comparisons after the restart are exact, so a
    // clock that was rounded when stored would fail them.
    wait(1);
    const Seconds game_time = host().clock().game_time();
    const double time_of_day = host().clock().time_of_day();

    restart();
    EXPECT_EQ(player().position(), (Vec3{3.5, 1, -4}));
    EXPECT_EQ(player().yaw(), 2);
    EXPECT_EQ(player().hp(), 7.5);
    EXPECT_THAT(items(inventory()), ElementsAre("basic:pick 1 500 heirloom"));
    EXPECT_EQ(param2(chest), 3);
    EXPECT_EQ(meta(chest, "owner"), "alice");
    EXPECT_THAT(items(inventory(chest)), ElementsAre("test:coin 9"));
    EXPECT_EQ(light({0, -2, 0}), 13);
    EXPECT_THAT(notes(*this), ElementsAre("remember"));
    EXPECT_EQ(host().clock().game_time(), game_time);
    EXPECT_EQ(host().clock().time_of_day(), time_of_day);
}

TEST_F(Restart, KeepsTheWorldsOwnSeedAndTerrain) {
    start({.seed = 5});
    const double noise = host().map().noise_2d({}, 12, 34);
    // Nothing asked for a save and no time was waited, so the seed has to be on disk as soon as
    // the world is open.
    kill();
    start({.hills = true, .seed = 6});
    join("alice", home);
    EXPECT_EQ(host().map().noise_2d({}, 12, 34), noise);
    // From -30 to 29 is 60 nodes each way, and 60 * 60 = 3600 grass nodes at height 0 mean flat
    // ground: the hills asked for at the second start have no effect.
    EXPECT_EQ(find("basic:grass", {-30, 0, -30}, {29, 0, 29}).size(), 3600u);
}

TEST_F(Restart, KeepsTheContentOfAnAbsentMod) {
    start(with_keepsakes());
    join();
    setnode({1, 1, 0}, "test:marble", 2);
    give("test:coin 5");
    spawn("test:note", home, "patient");

    restart({});
    EXPECT_EQ(host().registry().node_def(host().map().content({1, 1, 0})), nullptr);
    EXPECT_THAT(objects("test:"), IsEmpty());
    // Changes the chunk right beside the unknown node and note, so that it is written again with
    // content no mod defines; the trip abroad then has it read back too.
    setnode({2, 1, 0}, "basic:stone");
    host().objects().add_item(home, "basic:stick");
    save();
    go_to(abroad);
    go_to(home);

    restart(with_keepsakes());
    EXPECT_EQ(node({1, 1, 0}), "test:marble");
    EXPECT_EQ(param2({1, 1, 0}), 2);
    EXPECT_EQ(count("test:coin"), 5);
    EXPECT_THAT(notes(*this), ElementsAre("patient"));
}

TEST_F(Restart, WhatLeavesBetweenSavesIsKeptButNotYetSaved) {
    start(with_keepsakes());
    join();
    setnode(chest, "basic:chest");
    inventory(chest).add_item("main", "test:coin");
    const Object wanderer = spawn("test:note", home, "wanderer");
    save();

    move({inventory(chest), "main"}, {inventory(), "main"});
    wanderer.set_position(abroad);
    step();
    go_to(abroad);
    EXPECT_THAT(notes(*this), ElementsAre("wanderer"));
    leave();
    join("alice", home);
    EXPECT_EQ(count("test:coin"), 1);
    EXPECT_EQ(count("test:coin", inventory(chest)), 0);
    EXPECT_THAT(notes(*this), IsEmpty());

    // The last save has the coin in the chest and the note at home. Both must be back there and
    // nowhere else: a second coin or a second note would mean that the two ends of a move were
    // saved apart.
    kill();
    start(with_keepsakes());
    join();
    EXPECT_EQ(count("test:coin"), 0);
    EXPECT_EQ(count("test:coin", inventory(chest)), 1);
    EXPECT_THAT(notes(*this), ElementsAre("wanderer"));
    go_to(abroad);
    EXPECT_THAT(notes(*this), IsEmpty());
}

TEST_F(Restart, StraysJoinThoseThatAChunkStoresAlready) {
    start(with_keepsakes());
    join("alice", abroad);
    spawn("test:note", abroad, "resident");
    go_to(home);
    for (const char* name : {"first", "second"}) {
        // The player is at home, so the note lands in a chunk that is not loaded. Saving in each
        // round makes the second stray meet the first one already on disk.
        spawn("test:note", home, name).set_position(abroad);
        save();
    }
    restart();
    EXPECT_THAT(notes(*this), IsEmpty());
    go_to(abroad);
    restart();
    EXPECT_THAT(notes(*this), UnorderedElementsAre("resident", "first", "second"));
}

TEST_F(Restart, TheWorldSavesItselfEveryTenSeconds) {
    start();
    join();
    wait(9.95);
    setnode({1, 1, 0}, "basic:stone");
    step();
    // The step before this brought the ten seconds to an end and saved the first stone. The second
    // stone comes just after that save, and the next wait stops short of the following one.
    setnode({2, 1, 0}, "basic:stone");
    wait(9.95);
    kill();
    start();
    join();
    EXPECT_EQ(node({1, 1, 0}), "basic:stone");
    EXPECT_EQ(node({2, 1, 0}), "air");
}

// Such a header ends with the time of day.
TEST_F(Restart, AWorldFromBeforeSavesWereDatedStillOpens) {
    start({.seed = 5});
    const double noise = host().map().noise_2d({}, 12, 34);
    wait(2);
    stop();
    {
        engine::Database database(folder() + "/world.sqlite");
        engine::Packer packer;
        std::string header;
        database.run("SELECT data FROM header", {}, [&](const auto& row) { header = packer.unpack(row.bytes(0)); });
        // Cuts off what follows the time of day: one 64-bit number and one byte, nine bytes in
        // all.
        header.resize(header.size() - sizeof(std::uint64_t) - 1);
        database.run("UPDATE header SET data = ?", {packer.pack(header)});
    }

    start({.seed = 6});
    EXPECT_EQ(host().map().noise_2d({}, 12, 34), noise);
    EXPECT_EQ(host().clock().game_time(), 3);
    EXPECT_THAT(engine().take_notices(), IsEmpty());
    kill();
    start();
    EXPECT_THAT(
        engine().take_notices(),
        ElementsAre(EndsWith("did not stop cleanly when it last ran: it goes on from its save at game time 3 s")));
}

}  // namespace
}  // namespace orvane::test
