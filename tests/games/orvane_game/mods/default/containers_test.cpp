/*
 * Tests the nodes of the base world that keep things for players: chests, locked chests,
 * bookshelves and signs. The tests act as one player at a time, with join and as changing who that
 * is, and compare accepted item counts, node metadata, forms and log lines. Whether a node was
 * built by a player or set by code matters, since building is what gives a locked chest its owner.
 * Assigning an empty output forgets earlier forms and log lines, so that later checks see just
 * what followed.
 */
#include "tests/games/orvane_game/mods/default/base_world_test.h"
#include "tests/support/protected_area.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Containers = BaseWorldTest;

TEST_F(Containers, ChestIsOpenToAllLogsTransfersAndIsDugOnlyWhenEmpty) {
    build(spot, "default:chest");
    join("bob");
    place(spot);
    EXPECT_EQ(last_form().text, form("size[8,9]",
                                     "list[current_name;main;0,0;8,4;]list[current_player;main;0,5;8,1;]"
                                     "list[current_player;main;0,6;8,3;8]",
                                     "5"));
    output = {};
    EXPECT_EQ(put("default:dirt 5", "main"), 5);
    // Slot 31 is the last of the chest's 8 * 4 slots.
    EXPECT_EQ(move({inventory(spot), "main", 0}, {inventory(spot), "main", 31}), 5);
    EXPECT_FALSE(dig(spot));
    EXPECT_EQ(take("main", 31), 5);
    // One line for each of the three transfers, in order; the refused dig adds none.
    EXPECT_THAT(log_lines(), ElementsAre("bob moves stuff to chest at (2,1,2)", "bob moves stuff in chest at (2,1,2)",
                                         "bob takes stuff from chest at (2,1,2)"));
    EXPECT_TRUE(dig(spot));
}

TEST_F(Containers, LockedChestAnswersOnlyToItsOwner) {
    build(spot, "default:chest_locked");
    EXPECT_EQ(meta(spot, "infotext"), "Locked Chest (owned by alice)");
    place(spot);
    EXPECT_EQ(last_form().name, "default:chest_locked");
    // The locked chest names its node by position, where the open chest's form says current_name.
    EXPECT_EQ(last_form().text, form("size[8,9]",
                                     "list[nodemeta:2,1,2;main;0,0.3;8,4;]list[current_player;main;0,4.85;8,1;]"
                                     "list[current_player;main;0,6.08;8,3;8]",
                                     "4.85"));
    EXPECT_EQ(put("default:diamond 3", "main"), 3);
    // Ownership is not enough: even alice cannot dig it while the diamonds are inside.
    EXPECT_FALSE(dig(spot));

    join("bob");
    output = {};
    place(spot);
    EXPECT_THAT(output.forms, IsEmpty());
    EXPECT_EQ(take("main"), 0);
    EXPECT_EQ(put("default:dirt", "main", 0), 0) << "a swap would take the diamonds";
    EXPECT_EQ(put("default:dirt", "main", 1), 0);
    EXPECT_EQ(move({inventory(spot), "main", 0}, {inventory(spot), "main", 1}), 0);

    as("alice");
    EXPECT_EQ(move({inventory(spot), "main", 0}, {inventory(spot), "main", 1}), 3);
    EXPECT_EQ(take("main", 1), 3);
    // The list is exact, so bob's refused attempts and alice's move within the chest must leave no
    // line here.
    EXPECT_THAT(log_lines(), ElementsAre("alice takes stuff from locked chest at (2,1,2)"));
    // The chest is empty by now, so ownership alone decides between bob and alice.
    as("bob");
    EXPECT_FALSE(dig(spot));
    as("alice");
    EXPECT_TRUE(dig(spot));
}

TEST_F(Containers, LockedChestSetByCodeIsShutToEverybody) {
    // Without a placing player there is no owner, and so not even alice gets in.
    setnode(spot, "default:chest_locked");
    EXPECT_EQ(meta(spot, "infotext"), "Locked Chest");
    EXPECT_EQ(put("default:dirt", "main"), 0);
    EXPECT_FALSE(dig(spot));
}

TEST_F(Containers, BookshelfTakesBooksOneAtATime) {
    build(spot, "default:bookshelf");
    EXPECT_EQ(meta(spot, "formspec"), form("size[8,7;]",
                                           "list[context;books;0,0.3;8,2;]list[current_player;main;0,2.85;8,1;]"
                                           "list[current_player;main;0,4.08;8,3;8]",
                                           "2.85"));
    const auto shift = [this](int from, int to) {
        return move({inventory(spot), "books", from}, {inventory(spot), "books", to});
    };
    EXPECT_EQ(put("default:paper", "books"), 0);
    // Each put offers five books and one is accepted, which leaves three in slot 0 and one in slot
    // 15, the last.
    for (const int slot : {0, 0, 0, 15}) EXPECT_EQ(put("default:book 5", "books", slot), 1);
    // A shift onto an occupied slot is refused; one to a free slot moves a single book, leaving
    // two to take from slot 0.
    EXPECT_EQ(shift(0, 15), 0);
    EXPECT_EQ(shift(0, 1), 1);
    EXPECT_EQ(take("books", 0), 2);
    EXPECT_FALSE(dig(spot));
}

using Sign = BaseWorldTest;

TEST_F(Sign, KeepsHostileTextAsTypedWithoutBreakingItsFormOrTheLog) {
    // The text closes the form field, adds a button, refers to the formspec and starts a new line,
    // with a space at either end that must survive.
    const std::string text = " ]button[0,0;1,1;x;${formspec}]\nACTION: forged ";
    build(spot, "default:sign_wall");
    EXPECT_EQ(meta(spot, "infotext"), "\"\"");
    output = {};
    submit(spot, {{"text", text}});
    EXPECT_EQ(meta(spot, "text"), text);
    EXPECT_EQ(meta(spot, "infotext"), '"' + text + '"');
    // The pattern admits no line break between the quotes, so the whole text has to land in one
    // log line.
    EXPECT_THAT(log_lines(), ElementsAre(testing::MatchesRegex("alice wrote \"[^\n]*\" to sign at \\(2,1,2\\)")));
    place(spot);
    EXPECT_EQ(last_form().text, str("field[text;;", form_escape(text), "]"));

    // A submission without a text field empties the sign.
    submit(spot);
    EXPECT_EQ(meta(spot, "infotext"), "\"\"");
}

TEST_F(Sign, OnProtectedLandReportsTheWriterAndStaysAsItIs) {
    build(spot, "default:sign_wall");
    submit(spot, {{"text", "mine"}});
    const ProtectedArea land(host(), {spot, spot}, "alice");
    join("bob");
    output = {};
    submit(spot, {{"text", "no, mine"}});
    EXPECT_EQ(meta(spot, "text"), "mine");
    // The attempt is reported to the protection with the writer's name and position, but not
    // logged as a write.
    EXPECT_THAT(land.violations(), ElementsAre(str("bob at ", spot)));
    EXPECT_THAT(log_lines(), IsEmpty());
}

}  // namespace
}  // namespace orvane::test
