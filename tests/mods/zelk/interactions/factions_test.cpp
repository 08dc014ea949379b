/*
 * Follows a mob's faction membership from its definition through placement, saving, change of kind
 * and the owner's menu. Menu tests open the form with choose_entry, take an element's full name
 * from the form shown last, and submit it for the player acting at that moment. A list event
 * selects a row and a later button acts on it, so the order of the sends matters. Restarts show
 * that membership is saved, and the mob has to be looked up again after each.
 */
#include "tests/mods/zelk/interactions/livestock.h"
#include "zelk/core/activation.h"

namespace orvane::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr std::string_view menu_form = "zelk:factions:main_menu";
// Contains the comma, bracket and semicolon that separate parts of a form, so the menu shows it
// correctly only if it escapes them.
constexpr std::string_view guild = "a,b];c";

std::vector<zelk::MobDefinition> wolves() {
    zelk::MobDefinition wolf = livestock("wolf"), dog = livestock("dog");
    wolf.factions.member = {"animals", "wolfs"};
    // Harvesting with the bone turns the wolf into a dog, which is how a test changes a mob's
    // kind.
    wolf.harvest = {.tool = "test:bone", .transforms_to = "test:dog"};
    wolf.combat = {.starts_attack = true, .angryness = 1, .melee = {.maxdamage = 1, .range = 2}};
    wolf.attention = {.attention_distance_value = 5, .attack_threshold = 1};
    dog.factions.member = {"pets"};
    return {wolf, dog};
}

class MobFactions : public ZelkTest {
protected:
    // Dereferences the service, so the world must have been started with the factions mod.
    factions::Service& service() { return *zelk_rtd().faction_service; }

    // The order is that of joining, not of the alphabet: the guild would sort before animals but
    // is expected last.
    std::vector<std::string> factions_of(Object member) {
        const factions::Names names = service().get_factions(member);
        return {names.begin(), names.end()};
    }

    // Alice is in the guild, and her wolf has been activated with her as its owner.
    Object start_with_owned_wolf() {
        start_with(wolves(), {.mods = {"factions"}});
        service().add_faction(guild);
        service().member_add(guild, player());
        place_mob("test:wolf", {3, 0, 0});
        // The guild and alice's place in it have to survive this restart too, since the menu tests
        // rely on them.
        restart();
        return mobs("test:wolf").at(0);
    }

    // The name of the menu's element that begins so.
    std::string field(std::string_view element) {
        // Elements carry a further part after their name, so the full name is cut from the form
        // text up to the next semicolon. If the element is absent, find returns npos and substr
        // throws.
        const std::string text = last_form().text;
        const std::size_t start = text.find(str("zelk_factions:", element));
        return text.substr(start, text.find(';', start) - start);
    }
    void send(std::string_view element, std::string value = "") { submit(menu_form, {{field(element), value}}); }
};

TEST_F(MobFactions, AMobAttacksPlayersOnceItsFactionThinksIllOfThem) {
    start_with(wolves(), {.mods = {"factions"}});
    place_mob("test:wolf", {2, 0, 0});
    go_to({1, 1, 0});
    // Full health is 20, so any lower value shows a bite.
    const auto is_bitten = [&] { return player().hp() < 20; };
    EXPECT_FALSE(wait_until(is_bitten, 10));
    service().set_base_reputation("wolfs", "players", -25);
    EXPECT_TRUE(wait_until(is_bitten, 10));
}

TEST_F(MobFactions, AMobThatChangesKindHasOnlyTheNewKindsFactions) {
    const Object wolf = start_with_owned_wolf();
    wield("test:bone");
    punch(wolf);
    // The match is exact, so animals and wolfs must be gone as well as pets being present.
    EXPECT_THAT(factions_of(mobs("test:dog").at(0)), ElementsAre("pets"));
}

TEST_F(MobFactions, AMobOffersItsOwnerItsFactionsAsSoonAsItIsPlaced) {
    start_with(wolves(), {.mods = {"factions"}});
    const Object wolf = place_mob("test:wolf", {3, 0, 0});
    // Using up the whole budget delays the activation of the second wolf, which the assertion
    // below confirms. Its menu must work all the same once it has become active.
    zelk_rtd().zelk_step_quota.charge(zelk::StepQuota::budget);
    const Object waited = place_mob("test:wolf", {-3, 0, 0});
    ASSERT_FALSE(zelk::active_mob(waited));
    wait(0.1);
    for (const Object placed : {wolf, waited}) {
        choose_entry(*this, placed, "Factions");
        EXPECT_THAT(last_form().text, HasSubstr("Member of factions:"));
    }
}

TEST_F(MobFactions, TheOwnerMovesTheMobInAndOutOfTheirOwnFactions) {
    Object wolf = start_with_owned_wolf();
    choose_entry(*this, wolf, "Factions");
    EXPECT_THAT(last_form().text, HasSubstr(";animals,wolfs,;0]"));
    EXPECT_THAT(last_form().text, HasSubstr(R"(;players,a\,b\]\;c,;0])"));
    // Rows count from 1, so CHG:2 picks the guild from players and guild. The unreadable event
    // after it must not clear that choice.
    send("tl_owner_factions", "CHG:2");
    send("tl_owner_factions", "nonsense");
    send("btn_add_mob_faction");
    restart();
    wolf = mobs("test:wolf").at(0);
    EXPECT_THAT(factions_of(wolf), ElementsAre("animals", "wolfs", guild));

    choose_entry(*this, wolf, "Factions");
    // The mob's list is now animals, wolfs, the guild and a blank last row. Row 2 is refused
    // because alice is not in wolfs, and row 4 because it names no faction.
    const std::pair<const char*, const char*> refusals[] = {
        {"CHG:2", "ZELK Factions you're not member of wolfs so you can't remove a mob from it"},
        {"CHG:4", "ZELK Factions: trying to delete from faction but no faction selected"},
    };
    for (const auto& [event, line] : refusals) {
        send("tl_mob_factions", event);
        send("btn_drop_mob_faction");
        EXPECT_EQ(output.prints.back(), line);
    }
    // A double click selects just as a change does. Row 3 is the guild, which alice belongs to, so
    // it is removed; the list keeps 3 as its selected row.
    send("tl_mob_factions", "DCL:3");
    send("btn_drop_mob_faction");
    EXPECT_THAT(last_form().text, HasSubstr(";animals,wolfs,;3]"));
}

TEST_F(MobFactions, OnlyThePresentOwnerOfAPresentMobChangesAnything) {
    const Object wolf = start_with_owned_wolf();
    choose_entry(*this, wolf, "Factions");
    send("tl_owner_factions", "CHG:1");
    // Kept from alice's own form, so that it can be submitted later by bob and again after the mob
    // has changed hands.
    const std::string join_button = field("btn_add_mob_faction");

    join("bob");
    // Sends alice's button as bob, along with malformed field names that have to be ignored.
    submit(menu_form, {{join_button, ""}, {"zelk_factions", ""}, {"zelk_factions:x", ""}, {":", ""}});
    choose_entry(*this, wolf, "Factions");
    EXPECT_EQ(last_form().text, "label[0,0;This is not your mob keep away!]");

    as("alice");
    // Ownership changes while alice's form is still open, so it must be checked when the button
    // arrives and not just when the menu is shown. Otherwise the wolf would join players, the row
    // she selected.
    mob(wolf).dynamic_data.spawning.spawner = "bob";
    submit(menu_form, {{join_button, ""}});
    EXPECT_THAT(last_form().text, HasSubstr("not your mob"));
    EXPECT_THAT(factions_of(wolf), Not(Contains("players")));

    as("bob");
    choose_entry(*this, wolf, "Factions");
    const std::size_t shown = output.forms.size();
    // With bob far away and alice gone, nobody is near the wolf, and a button for a mob that is no
    // longer present must bring up no form.
    go_to({500, 1, 0});
    as("alice");
    leave();
    as("bob");
    send("btn_add_mob_faction");
    EXPECT_EQ(output.forms.size(), shown);
}

// A vault's dungeon master records "vault" as its spawner, and that is also a name that a player may take.
TEST_F(MobFactions, AMobThatNoPlayerPlacedHasNoOwnerWhateverThePlayersAreCalled) {
    start_with(wolves(), {.mods = {"factions"}});
    // Records the spawner by name without any player placing the mob, and the restart makes it
    // load from that saved record.
    zelk::record_placement(mob(spawn("test:wolf", {3, 1.5, 0})), {.spawner = "vault"});
    restart();
    const Object wolf = mobs("test:wolf").at(0);
    join("vault", Vec3{1, 1, 0});
    rightclick(wolf);
    EXPECT_THAT(output.forms, IsEmpty());
    punch(wolf);
    EXPECT_TRUE(mob(wolf).dynamic_data.combat->target.has_value()) << "an owner's punch would only turn it";
}

TEST_F(MobFactions, WithoutTheServiceNothingIsOfferedOrSaved) {
    start_with(wolves());
    place_mob("test:dog", {3, 0, 0});
    restart();
    const Object dog = mobs("test:dog").at(0);
    rightclick(dog);
    // No form has been shown from which field could take a name, so the button's name is written
    // out.
    submit(menu_form, {{"zelk_factions:btn_add_mob_faction:0", ""}});
    EXPECT_THAT(output.forms, IsEmpty());
    EXPECT_EQ(host().deserialize(data(dog))["factions"].text(), "");

    // The dog was saved while there was no service, and it still receives its kind's factions once
    // the mod is present.
    restart(with_kinds(wolves(), {.mods = {"factions"}}));
    EXPECT_THAT(factions_of(mobs("test:dog").at(0)), ElementsAre("pets"));
    rightclick(spawn("test:dog", {-3, 1.5, 0}));  // nobody's
    EXPECT_THAT(output.forms, IsEmpty());
}

}  // namespace
}  // namespace orvane::test
