/*
 * Sends a player's clicks, item uses, form submissions and punches into a world and checks which
 * handler answers and what is left in the hand. A test registers nodes, items or entities while
 * loading, joins a player and then acts. Holding sneak is the switch between a node's own reaction
 * and placing the wielded item.
 */
#include "tests/support/world_test.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;

constexpr NodePos spot{5, 1, 5};

class ActionTest : public WorldTest {};

TEST_F(ActionTest, ARightClickActionComesBeforePlacingUnlessSneaking) {
    start({.load = [](Host& host) {
        host.registry().register_node(
            {.name = "test:well", .on_rightclick = [](NodePos, Node, const Player& player, ItemStack&) {
                 player.inventory().add_item("main", "basic:dirt");
             }});
    }});
    join();
    setnode(spot, "test:well");
    // The hand is empty at first, and the action fills the wielded slot itself through the
    // inventory. Writing the old stack back after the call would lose that dirt.
    place(spot);
    place(spot);
    EXPECT_EQ(wielded(), "basic:dirt 2") << "what the action put into the wielded slot stays there";
    EXPECT_EQ(node(spot.above()), "air");

    hold({.sneak = true});
    place(spot);
    EXPECT_EQ(wielded(), "basic:dirt");
    EXPECT_EQ(node(spot.above()), "basic:dirt");
}

TEST_F(ActionTest, UsingAnItemReplacesItByWhatTheActionMakesOfIt) {
    start(
        {.load = [](Host& host) { host.registry().register_craftitem({.name = "test:bun", .on_use = item_eat(3)}); }});
    join().set_hp(10);
    wield("test:bun 2");
    // Two buns give 10 + 3 + 3 = 16; the third use finds an empty hand and changes nothing.
    for (int bite = 0; bite < 3; ++bite) use();
    EXPECT_EQ(player().hp(), 16);
    EXPECT_TRUE(wielded().empty());
}

TEST_F(ActionTest, AStoredFormOpensWithItsTextsEscaped) {
    start();
    join();
    setnode(spot, "basic:chest");
    // An unset key becomes empty text. Brackets, semicolons and dollar signs from a value get a
    // backslash, so it can neither add form elements nor be expanded again. The escaped and the
    // unclosed placeholder stay as written.
    host().map().set_meta(spot, "formspec", R"(field[a;${none};${text}]label[\${text};${open])");
    host().map().set_meta(spot, "text", "];x[${text}");
    wield("basic:dirt");
    place(spot);
    EXPECT_EQ(last_form().name, "5,1,5");
    EXPECT_EQ(last_form().text, R"(field[a;;\]\;x\[\${text}]label[\${text};${open])");
    EXPECT_EQ(wielded(), "basic:dirt");

    hold({.sneak = true});
    place(spot);
    EXPECT_EQ(output.forms.size(), 1);
    EXPECT_EQ(node(spot.above()), "basic:dirt");
}

TEST_F(ActionTest, ASubmissionGoesToItsNodeOrElseToTheMods) {
    start({.load = [](Host& host) {
        host.registry().register_node(
            {.name = "test:desk", .on_receive_fields = [](NodePos pos, const FormFields& fields, const Player& sender) {
                 sender.send_chat(str(pos, fields.at("key")));
             }});
        host.events().on_receive_fields([](const Player& sender, std::string_view form_name, const FormFields& fields) {
            sender.send_chat(str(form_name, fields.at("key")));
            return true;
        });
    }});
    join();
    setnode(spot, "test:desk");
    submit(spot, {{"key", "a"}});
    // The node above has no handler for fields, and its submission is dropped without being passed
    // on to the mods.
    submit(spot.above(), {{"key", "b"}});
    submit("never shown ", {{"key", "c"}});
    EXPECT_THAT(chat(), ElementsAre("(5,1,5)a", "never shown c"));
}

TEST_F(ActionTest, APunchIsAsStrongAsTheToolAndThePauseBeforeIt) {
    start({.load = [](Host& host) { host.registry().register_entity({.name = "test:dummy", .hp_max = 20}); }});
    // The comma makes the player join before the entity is spawned.
    const Object dummy = (join(), spawn("test:dummy", spot.center()));
    // Half a second after a blow the sword does 4 * 0.5 = 2, after a full second 4 again. A longer
    // pause adds nothing, as the stick shows.
    const struct {
        const char* item;
        Seconds pause;
        double damage;
    } blows[] = {
        {"basic:sword", 0, 4}, {"basic:sword", 0, 0}, {"basic:sword", 0.5, 2},
        {"basic:sword", 1, 4}, {"basic:stick", 3, 1},
    };
    for (const auto& [item, pause, damage] : blows) {
        const double before = dummy.hp();
        wield(item);
        wait(pause);
        punch(dummy);
        EXPECT_EQ(before - dummy.hp(), damage) << item << " after " << pause;
    }

    join("bob");
    // Hitting oneself does no harm. The blows above left 20 - 11 = 9, and bob's first punch takes
    // 1 at once.
    punch(player());
    punch(dummy);
    EXPECT_EQ(player().hp(), 20);
    EXPECT_EQ(dummy.hp(), 8) << "each player has a pause of their own";
}

}  // namespace
}  // namespace orvane::test
