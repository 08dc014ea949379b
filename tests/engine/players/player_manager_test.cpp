/*
 * Follows players through joining, leaving and coming back, and checks their privileges, chat
 * commands, damage and death. Most tests start a world, join and act through the helpers; a
 * restart ends the session, stores the player and brings them back, so what is compared afterwards
 * has been through storage. The last test needs no world and feeds altered bytes straight to the
 * decoder of the stored record.
 */
#include <stdexcept>

#include "engine/core/bytes.h"
#include "engine/players/player_record.h"
#include "tests/support/world_test.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PlayerTest : public WorldTest {};

TEST_F(PlayerTest, OnlyWellFormedFreeNamesMayJoin) {
    start();
    join("Alice_2-abcdefghijkl");
    // The name that joined has 20 characters. The list tries an empty name, a blank, a slash, a
    // letter outside ASCII, 21 characters, the name already in use and the one kept for single
    // player.
    for (const char* name :
         {"", "a b", "a/b", "zoë", "Alice_2-abcdefghijklm", "Alice_2-abcdefghijkl", "singleplayer"}) {
        EXPECT_THROW(join(name), std::runtime_error) << name;
    }
    // Only the first player exists, so a refused join leaves no object behind.
    EXPECT_EQ(host().objects().all().size(), 1);
}

TEST_F(PlayerTest, TheSinglePlayerGetsEveryPrivilege) {
    start({.load =
               [](Host& host) {
                   host.registry().register_privilege({.name = "fly"});
                   host.registry().register_privilege({.name = "ban"});
               },
           .singleplayer = true});
    // No join comes before this, because a single player world starts with its player present.
    EXPECT_TRUE(player().has_privilege("fly"));
    EXPECT_TRUE(player().has_privilege("ban"));
    EXPECT_FALSE(join("guest").has_privilege("fly"));
}

TEST_F(PlayerTest, APlayerComesBackAsTheLeaveHandlersLeftThem) {
    start({.load = [](Host& host) {
        host.registry().register_privilege({.name = "fly"});
        // Adds the stick while the player leaves. Finding it after the restart shows that the
        // record is written after the handlers have run.
        host.events().on_leave([](const Player& player) { player.inventory().add_item("main", "basic:stick"); });
    }});
    join("alice", Vec3{3, 4.5, -5}).set_hp(7.5);
    face(2);
    grant("fly");
    give("basic:dirt 5");
    wield("basic:pick 1 300");
    hold({.sneak = true});
    restart();

    EXPECT_EQ(player().position(), (Vec3{3, 4.5, -5}));
    EXPECT_EQ(player().yaw(), 2);
    EXPECT_EQ(player().hp(), 7.5);
    EXPECT_TRUE(player().has_privilege("fly"));
    EXPECT_EQ(wielded(), "basic:pick 1 300");
    EXPECT_EQ(count("basic:stick"), 1);
    // Held keys are not part of what is stored, unlike the rest.
    EXPECT_FALSE(player().controls().sneak);
}

TEST_F(PlayerTest, AHandleFromAnEarlierVisitStaysNull) {
    start();
    const Player before = join();
    leave();
    join();
    // The old handle must not reach the new visit under the same name: its calls do nothing, so
    // the chat and the hand stay empty.
    before.send_chat("hello");
    before.set_wielded_item("basic:stick");
    EXPECT_FALSE(before);
    EXPECT_THAT(chat(), IsEmpty());
    EXPECT_TRUE(wielded().empty());
}

TEST_F(PlayerTest, AChatCommandRunsOnlyWithAllItsPrivileges) {
    start({.load = [](Host& host) {
        host.registry().register_privilege({.name = "talk"});
        host.registry().register_privilege({.name = "shout"});
        host.registry().register_chatcommand(
            {.name = "echo", .privs = {"talk", "shout"}, .func = [](const Player& caller, std::string_view param) {
                 caller.send_chat(param);
             }});
    }});
    join();
    grant("talk");
    command("/echo one");
    command("/nosuch");
    grant("shout");
    command("/echo two  words");
    revoke("talk");
    command("/echo three");
    // A refusal names the missing privilege: first "shout", and after the revoke "talk". The
    // successful call keeps both blanks inside its parameter.
    EXPECT_THAT(chat(), ElementsAre(HasSubstr("shout"), HasSubstr("/nosuch"), "two  words", HasSubstr("talk")));
}

TEST_F(PlayerTest, LavaHurtsOnceASecondUntilThePlayerStartsAgain) {
    start();
    const Vec3 start_point = *join().position();
    give("basic:stick 3");
    fill({9, 1, 9}, {9, 2, 9}, "basic:lava");
    go_to({9, 1, 9});
    // Two seconds take 2 * 4 = 8 from 20, although the lava is two nodes high, so the damage
    // counts once a second and not once per node.
    wait(2);
    EXPECT_EQ(player().hp(), 12);

    // The upper lava node remains, so three more seconds take the last 12.
    setnode({9, 1, 9}, "air");
    wait(3);
    EXPECT_THAT(output.deaths, ElementsAre("alice"));
    EXPECT_EQ(player().hp(), 20);
    EXPECT_EQ(player().position(), start_point);
    EXPECT_EQ(count("basic:stick"), 3);
}

TEST_F(PlayerTest, DeathComesOnceAndOnlyAfterTheFatalCallback) {
    start({.load = [](Host& host) { host.registry().register_entity({.name = "test:cart"}); }});
    const Vec3 start_point = *join().position();
    player().attach(spawn("test:cart", {9, 1, 9}), {});
    host().clock().after(0, [this] {
        // Reaches zero twice with a rise between, which must still count as one death.
        for (const double hp : {0, 1, 0}) player().set_hp(hp);
        EXPECT_EQ(player().hp(), 0);
        // The player is still attached inside the callback; letting go and returning to the start
        // point come after it.
        EXPECT_TRUE(player().parent());
    });
    step();
    EXPECT_THAT(output.deaths, ElementsAre("alice"));
    EXPECT_FALSE(player().parent());
    EXPECT_EQ(player().position(), start_point);
}

TEST(PlayerRecord, DamagedBytesAreRefused) {
    using engine::PlayerRecord;
    const PlayerRecord record{.hp = 3, .privileges = {"fly"}, .lists = {{"main", {"basic:pick 1 9 note", {}}}}};
    const std::string bytes = record.encode();
    EXPECT_EQ(PlayerRecord::decode(bytes), record);

    // Cuts the record at each length, including zero, so a missing end is noticed wherever it
    // falls.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_THROW(PlayerRecord::decode(bytes.substr(0, size)), engine::DamagedData) << size;
    }
    EXPECT_THROW(PlayerRecord::decode(bytes + "x"), engine::DamagedData);
    // These bytes are well formed, yet the position lies outside the world, so decoding checks
    // values as well as structure.
    EXPECT_THROW(PlayerRecord::decode(PlayerRecord{.pos = {1e9, 0, 0}}.encode()), engine::DamagedData);
}

}  // namespace
}  // namespace orvane::test
