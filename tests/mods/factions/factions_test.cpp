/*
 * Runs the factions service inside a test world and compares its answers with the JSON it keeps in
 * the world's files. The fixture loads the mod, adds an entity kind for mobs and joins a player,
 * so a test can call the service at once. Tests change factions and then kill or restart the
 * world, or compare the stored value before and after calls that must leave it alone. The last two
 * put damaged text or a directory in the file's place and look at the log and at what the service
 * still knows.
 */
#include "factions/factions.h"

#include <filesystem>
#include <limits>

#include "factions/service.h"
#include "tests/support/world_test.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view file_name = "factions.json";

std::vector<std::string> listed(factions::Names names) {
    return {names.begin(), names.end()};
}

class FactionService : public WorldTest {
protected:
    FactionService() {
        start(
            {.mods = {"factions"}, .load = [](Host& host) { host.registry().register_entity({.name = "test:mob"}); }});
        join();
    }

    // Looks the service up anew at each call, since a test that restarts the world must not go on
    // with a reference from before.
    factions::Service& service() { return *factions::find_service(host()); }
    // Needs the file to be there, so tests that call this first rely on the mod having written it
    // by the time the fixture is up.
    Value stored() { return host().deserialize(host().files().read(file_name).value()); }
};

TEST(FactionsMod, IsOffUnlessAskedFor) {
    EXPECT_FALSE(factions::mod_info().on_by_default);
}

TEST_F(FactionService, EveryChangeOutlastsAKillAfterTheNextSave) {
    // The reputation is set before "wolfs" is added, so a base reputation does not need its
    // faction to exist.
    EXPECT_TRUE(service().set_base_reputation("wolfs", "players", -25));
    EXPECT_TRUE(service().add_faction("wolfs"));
    EXPECT_TRUE(service().add_faction("\"guild\""));
    EXPECT_TRUE(service().member_add("\"guild\"", player()));
    EXPECT_TRUE(service().member_add("wolfs", player()));
    service().member_remove("wolfs", player());
    EXPECT_TRUE(service().set_admin("\"guild\"", "alice", true));
    save();
    kill();
    start({.mods = {"factions"}});

    // The order is that of adding, with the built-in "players" first; sorted by name, the quoted
    // guild would lead.
    EXPECT_THAT(listed(service().get_faction_list()), ElementsAre("players", "wolfs", "\"guild\""));
    EXPECT_THAT(listed(service().get_factions(join("alice"))), ElementsAre("players", "\"guild\""));
    EXPECT_THAT(listed(service().get_factions(join("bob"))), ElementsAre("players"));
    // Asked for with the names the other way round than they were set: one value serves both
    // directions.
    EXPECT_EQ(service().get_base_reputation("players", "wolfs"), -25);
    EXPECT_TRUE(service().is_admin("\"guild\"", "alice"));
    EXPECT_FALSE(service().is_admin("\"guild\"", "bob"));
    EXPECT_FALSE(service().is_free("\"guild\""));
    EXPECT_TRUE(service().is_free("wolfs"));
}

TEST_F(FactionService, AnInvitationStandsUntilThePlayerIsAMember) {
    service().add_faction("guild");
    service().member_invite("guild", "alice");
    // The restart between the two invitations means that bob can only be appended to alice if her
    // entry was read back from the file.
    restart();
    service().member_invite("guild", "bob");
    EXPECT_FALSE(service().is_member("guild", player()));
    EXPECT_THAT(stored()["invitations"]["guild"].texts(), ElementsAre("alice", "bob"));
    service().member_add("guild", player());
    service().member_invite("guild", "alice");
    EXPECT_THAT(stored()["invitations"]["guild"].texts(), ElementsAre("bob"));
}

TEST_F(FactionService, WhatMakesNoSenseIsRefused) {
    const Value before = stored();
    EXPECT_FALSE(service().add_faction(""));
    EXPECT_FALSE(service().add_faction("players"));
    EXPECT_FALSE(service().member_add("unknown", player()));
    EXPECT_FALSE(service().member_add("players", Object()));
    EXPECT_FALSE(service().set_admin("unknown", "alice", true));
    EXPECT_FALSE(service().set_base_reputation("players", "wolfs", std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(service().is_free("unknown"));
    // These two calls return nothing to check, so only the comparison of the stored value shows
    // that they changed nothing.
    service().member_invite("unknown", "bob");
    service().member_remove("unknown", player());
    EXPECT_TRUE(stored() == before);
}

TEST_F(FactionService, AMobsReputationAddsUpOverItsFactionsForAsLongAsItIsThere) {
    const Object mob = spawn("test:mob", {0, 1, 0});
    for (const auto& [name, reputation] : {std::pair{"wolfs", -25}, {"animals", 10}}) {
        service().add_faction(name);
        service().set_base_reputation(name, "players", reputation);
    }
    const Value before = stored();
    // The second "wolfs" must not count again: the sum is -25 + 10 = -15, where a double
    // membership would give -40.
    for (const char* name : {"wolfs", "animals", "wolfs"}) service().member_add(name, mob);
    for (int others = 0; others < 200; ++others) {
        const Object other = spawn("test:mob", {0, 1, 0});
        service().member_add("wolfs", other);
        other.remove();
        step();
    }
    EXPECT_EQ(service().get_reputation("players", mob), -15);
    // The first faction listed is "wolfs", so taking the mob out of it leaves the 10 of "animals".
    service().member_remove(service().get_factions(mob).front(), mob);
    EXPECT_EQ(service().get_reputation("players", mob), 10);
    // The value was taken after the factions were made but before any mob joined, so equality
    // shows that memberships of mobs stay out of the file.
    EXPECT_TRUE(stored() == before);

    mob.remove();
    step();
    EXPECT_THAT(listed(service().get_factions(mob)), IsEmpty());
}

TEST_F(FactionService, ADamagedFileIsReportedAndLeftAsItIs) {
    const auto with = [sound = stored(), this](std::string_view key, Value value) {
        Value changed = sound;
        changed.set(key, std::move(value));
        return host().serialize(changed);
    };
    const std::string damaged[] = {"", R"({"version":1,"factions":["pla)", with("version", 2),
                                   with("factions", Value::List{"players", 7}),
                                   with("base_reputations", Value::Record{{"a", Value::Record{{"b", "x"}}}})};
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(host().files().write(file_name, text));
        // Drops the earlier log, because the matcher below wants exactly one error, the one from
        // this restart.
        output = {};
        restart();
        EXPECT_THAT(log_lines(LogLevel::error), ElementsAre(HasSubstr("factions.json is damaged")));
        EXPECT_TRUE(service().is_member("players", player()));
        EXPECT_EQ(host().files().read(file_name), text);
    }
}

TEST_F(FactionService, AFailedWriteIsReportedAndMadeUpFor) {
    const std::filesystem::path path = std::filesystem::path(folder()) / file_name;
    std::filesystem::remove(path);
    // A directory with something in it cannot be replaced by a file, so the next write fails
    // whatever rights the test runs with.
    std::filesystem::create_directories(path / "in the way");
    service().add_faction("guild");
    EXPECT_TRUE(logged("cannot write factions.json"));
    std::filesystem::remove_all(path);
    restart();
    EXPECT_TRUE(service().exists("guild"));
}

}  // namespace
}  // namespace orvane::test
