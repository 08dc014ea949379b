/*
 * Lets mobs notice players and entities, and checks the scores, targets and fights that follow.
 * watcher turns the walker into a kind whose score shows which senses took part. A mob thinks once
 * per step interval, so the tests move a player, let that time pass and then read score and target
 * from dynamic_data. The last tests carry this on into combat, where the target depends on hearing
 * or, with the factions mod, on reputation.
 */
#include "zelk/interactions/attention.h"

#include "factions/service.h"
#include "tests/mods/zelk/interactions/fighters.h"
#include "zelk/debug.h"

namespace orvane::test {
namespace {

class Noticing : public FightTest {
protected:
    // Each sense adds its own digit to a score.
    zelk::MobDefinition watcher() {
        zelk::MobDefinition kind = walker();
        // Hearing gives 1000, the mob's own view 100, being looked at 10 and nearness 1. Only
        // hearing can pass the watch threshold of 500, as the other three make 111 together.
        kind.attention = {.hear_distance = 5,
                          .hear_distance_value = 1000,
                          .view_angle = zelk::pi / 2,
                          .own_view_value = 100,
                          .remote_view = true,
                          .remote_view_value = 10,
                          .attention_distance = 10,
                          .attention_distance_value = 1,
                          .attention_max = 2000,
                          .watch_threshold = 500,
                          .watch_callback = [this](zelk::Mob&, Object object) { watched = object; }};
        return kind;
    }

    // Dereferences without a check, so the mob's kind must have attention data.
    static const zelk::AttentionData& attention(Object object) { return *mob(object).dynamic_data.attention; }

    void think() { wait(zelk::Mob::step_interval); }

    Object watched;
};

TEST_F(Noticing, EachSenseAddsItsValue) {
    struct Case {
        Vec3 pos;
        double look;
        double score;
    };
    start_with({watcher()});
    // At 3 all four senses answer. At 8 the player is beyond the hearing distance of 5, and the
    // direction of either view decides between 101, 11 and 1. At 11 even nearness, which ends at
    // 10, gives nothing.
    for (const auto& [pos, look, score] :
         {Case{on_ground(3), 0, 1111}, Case{on_ground(8), 3, 101}, Case{on_ground(0, 8), 1, 11},
          Case{on_ground(0, -8), 1, 1}, Case{on_ground(11), 0, 0}}) {
        // Scores add up from step to step, so each case needs a fresh mob and a cleared watched.
        const Object deer = wild("walker", 0);
        go_to(pos);
        face(look);
        watched = {};
        think();
        EXPECT_EQ(attention(deer).current_value, score) << str(pos);
        EXPECT_EQ(watched == player(), score > 500) << str(pos);
        deer.remove();
        step();
    }
}

TEST_F(Noticing, ScoresAreCappedKeepTheirTargetOnATieAndFade) {
    start_with({watcher()});
    const Object deer = wild("walker", 0);
    wild("walker", 2);
    const Player bob = join("bob", on_ground(-3));
    // Four steps at 1111 would exceed the maximum, so bob stands at the cap of 2000 before alice
    // comes to the same spot. She can only draw level, and a tie does not replace the target.
    wait(1);
    as("alice");
    go_to(on_ground(-3));
    wait(1);
    EXPECT_EQ(attention(deer).watched_objects.size(), 2u) << "mobs do not notice each other";
    EXPECT_EQ(attention(deer).current_value, 2000);
    EXPECT_EQ(attention(deer).most_relevant_target, bob);

    as("bob");
    leave();
    as("alice");
    think();
    EXPECT_EQ(attention(deer).most_relevant_target, player());

    go_to(far_away);
    const Object other = wild("walker", 20);
    // A level of 0.35 outlasts three steps of 0.25 seconds and is gone after the fourth, when the
    // entry itself is dropped.
    zelk::attention::increase_attention_level(mob(other), player(), 0.35);
    wait(0.75);
    EXPECT_EQ(attention(other).watched_objects.size(), 1u);
    think();
    EXPECT_TRUE(attention(other).watched_objects.empty());
}

TEST_F(Noticing, AnEntityMayAskToBeNoticed) {
    start_with({watcher(), follower()});
    wild("walker", 0);
    const Object lure = wild("follower", 3);
    // Mobs otherwise ignore each other, so the lure is noticed only because of this call.
    zelk::attention::draw_attention(zelk_rtd(), lure);
    think();
    EXPECT_EQ(watched, lure);
}

TEST_F(Noticing, AWolfHuntsDownThePlayerThatItHears) {
    start_with({wolf()});
    const Object beast = wild("wolf", 0);
    go_to(on_ground(6));
    wait(5);
    EXPECT_FALSE(is_fighting(beast));

    // One step is enough here, whereas five seconds at distance 6 brought no fight.
    go_to(on_ground(4.5));
    think();
    EXPECT_EQ(target_of(beast), "alice");
    zelk::zelk_debug::rightclick_callback(mob(beast), player());
    EXPECT_THAT(output.prints, testing::Contains("ZELK: \tCurrent combat target:       alice"));
    EXPECT_TRUE(wait_until([&] { return !output.deaths.empty(); }, 30));
}

TEST_F(Noticing, WithFactionsOnlyEnemiesAreAttacked) {
    start_with({wolf(), guard(), monster("none")}, {.mods = {"factions"}});
    factions::Service& service = *factions::find_service(host());
    const auto enlist = [&](std::string_view faction, Object member) {
        // The faction is added first, so that there is one for the member to join.
        service.add_faction(faction);
        service.member_add(faction, member);
        return member;
    };
    const Object hunter = enlist("wolfs", wild("wolf", 36, 40)), sentry = enlist("hireling", wild("guard", 0));
    enlist("monsters", wild("monster", 5));
    wait(3);
    EXPECT_FALSE(is_fighting(hunter));
    EXPECT_FALSE(is_fighting(sentry));

    // alice was never enlisted, yet the reputation towards players covers her. A reputation of -1
    // is already enough to start a fight.
    service.set_base_reputation("wolfs", "players", -25);
    service.set_base_reputation("hireling", "monsters", -1);
    wait(2);
    EXPECT_EQ(target_of(hunter), "alice");
    EXPECT_EQ(target_of(sentry), "MOB: monster");
}

}  // namespace
}  // namespace orvane::test
