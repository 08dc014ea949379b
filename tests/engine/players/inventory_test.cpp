/*
 * Moves stacks between inventory slots, and crafts, in a started world with a joined player. The
 * `box` helper makes detached inventories whose rules log to `calls`, run `meddle` and answer from
 * `limits`; a test sets these up, makes moves, then compares returned counts, the log and the
 * stacks. This state lasts for the whole test, so a step that needs a clean log or other limits
 * must reset them first.
 */
#include <map>
#include <stdexcept>

#include "tests/support/world_test.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Items : public WorldTest {
protected:
    static constexpr NodePos chest_pos{2, 1, 0};

    Items() {
        start({.load = [](Host& host) {
            host.registry().register_craft(ShapedRecipe{"stick 4", {{"wood"}}});
            host.registry().register_alias("timber", "wood");
        }});
        join();
    }

    // A detached inventory whose rules write down what they are asked and told, and answer with `limits`.
    Inventory box(const std::string& name, const std::vector<ItemStack>& stacks) {
        // Copies the name, because the rules keep this closure after `box` returns. Logging comes
        // before `meddle`, so a rule that throws still leaves its entry.
        const auto note = [this, name](std::string_view what, std::string_view items) {
            calls.push_back(str(name, " ", what, " ", items));
            if (meddle) meddle();
            const auto limit = limits.find(str(name, " ", what));
            // The 1000 is more than the stacks put into boxes here, so a rule without an entry
            // cuts nothing.
            return limit == limits.end() ? 1000 : limit->second;
        };
        const auto on_move = [note](const char* what) {
            return [=](const ItemMove& move) { return note(what, str(move.count)); };
        };
        const auto on_transfer = [note](const char* what) {
            return [=](const ItemTransfer& transfer) { return note(what, transfer.stack.to_string()); };
        };
        const Inventory created =
            host().inventories().create_detached(name, {on_move("move?"), on_transfer("put?"), on_transfer("take?"),
                                                        on_move("moved"), on_transfer("put"), on_transfer("took")});
        created.set_size("main", static_cast<int>(stacks.size()));
        for (int index = 0; const ItemStack& stack : stacks) created.set_stack("main", index++, stack);
        return created;
    }

    std::vector<std::string> calls;
    std::map<std::string, int> limits;
    // Runs inside a rule call, so it can change slots or throw while a move is under way.
    std::function<void()> meddle;
};

TEST_F(Items, AMoveIsCutToTheRoomAndToBothRulesAndTellsWhatReallyMoved) {
    // The target has room for 99 - 79 = 20 wood, so the take rule is asked about 20. Its answer of
    // 7 goes to the put rule, whose answer of 3 is what moves.
    const Inventory a = box("a", {"wood 50"}), b = box("b", {"wood 79"});
    limits = {{"a take?", 7}, {"b put?", 3}};
    EXPECT_EQ(move({a, "main"}, {b, "main"}), 3);
    EXPECT_THAT(calls, ElementsAre("a take? wood 20", "b put? wood 7", "a took wood 3", "b put wood 3"));
    EXPECT_THAT(items(a), ElementsAre("wood 47"));
    EXPECT_THAT(items(b), ElementsAre("wood 82"));
}

TEST_F(Items, OnlyAWholeStackSwapsWithinAnInventoryAndTheRuleIsAskedOnce) {
    const Inventory a = box("a", {"wood 5", "iron 9"});
    // Four of five wood cannot trade places with iron, and the log shows that no rule was asked.
    EXPECT_EQ(move({a, "main", 0}, {a, "main", 1}, 4), 0);
    EXPECT_EQ(move({a, "main", 0}, {a, "main", 1}), 5);
    EXPECT_THAT(calls, ElementsAre("a move? 5", "a moved 5"));

    // Slot 0 now holds nine iron, so a limit of 8 covers only a part and the swap is refused.
    limits["a move?"] = 8;
    EXPECT_EQ(move({a, "main", 0}, {a, "main", 1}), 0);
    EXPECT_THAT(items(a), ElementsAre("iron 9", "wood 5"));
}

TEST_F(Items, ASwapBetweenInventoriesNeedsTheFullConsentOfAllFourRules) {
    const Inventory a = box("a", {"wood 5"}), b = box("b", {"iron 9"});
    for (const char* rule : {"a take?", "b put?", "b take?", "a put?"}) {
        // The 4 is less than either stack, so it stands for partial consent; an endless answer
        // refuses the swap just as 0 does.
        for (const int limit : {0, 4, InventoryRules::endless}) {
            limits = {{rule, limit}};
            EXPECT_EQ(move({a, "main"}, {b, "main"}), 0) << rule << limit;
        }
    }
    limits.clear();
    // The refused attempts logged their questions too, so the log must start afresh.
    calls.clear();
    EXPECT_EQ(move({a, "main"}, {b, "main"}), 5);
    EXPECT_THAT(calls, ElementsAre("a take? wood 5", "b put? wood 5", "b take? iron 9", "a put? iron 9",
                                   "a took wood 5", "b took iron 9", "b put wood 5", "a put iron 9"));
    EXPECT_THAT(items(a), ElementsAre("iron 9"));
    EXPECT_THAT(items(b), ElementsAre("wood 5"));
}

TEST_F(Items, AnEndlessSlotKeepsWhatItGives) {
    const Inventory supply = box("supply", {"wood 2"});
    limits["supply take?"] = InventoryRules::endless;
    for (int take = 0; take < 3; ++take) EXPECT_EQ(move({supply, "main"}, {inventory(), "main"}), 2);
    EXPECT_THAT(items(supply), ElementsAre("wood 2"));
    EXPECT_EQ(count("wood"), 6);
    EXPECT_EQ(calls.back(), "supply took wood 2");
}

TEST_F(Items, AnOversizedStackShiftsWholeButLeavesItsInventoryInParts) {
    const Inventory a = box("a", {"wood 150", "", "wood"});
    EXPECT_EQ(move({a, "main", 0}, {a, "main", 1}), 150);
    // Slot 1 already holds 150, above the limit of 99, so not even one more wood fits.
    EXPECT_EQ(move({a, "main", 2}, {a, "main", 1}), 0);
    give("iron");
    // The iron in the target calls for a swap, which fails because 150 cannot leave in one piece.
    // The empty slot 1 then takes 99, and 150 - 99 = 51 stay.
    EXPECT_EQ(move({a, "main", 1}, {inventory(), "main", 0}), 0);
    EXPECT_EQ(move({a, "main", 1}, {inventory(), "main", 1}), 99);
    EXPECT_THAT(items(a), ElementsAre("wood 51", "wood"));
}

TEST_F(Items, PointlessAndForbiddenMovesAskNoRule) {
    const Inventory a = box("a", {"wood 5", ""}), alices = inventory();
    // Lands with the first player. After the next join `inventory()` means bob's, while `alices`
    // still refers to hers.
    give("iron");
    join("bob");
    inventory().set_stack("craft", 0, "wood");

    EXPECT_EQ(move({a, "main"}, {a, "main"}), 0);
    EXPECT_EQ(move({a, "main", 1}, {a, "main", 0}), 0);
    EXPECT_EQ(move({a, "main", 0}, {a, "main", 1}, -3), 0);
    EXPECT_EQ(move({alices, "main"}, {a, "main", 1}), 0);
    EXPECT_EQ(move({a, "main"}, {alices, "main", 1}), 0);
    EXPECT_EQ(move({inventory(), "craftpreview"}, {inventory(), "main"}), 0);
    EXPECT_EQ(move({a, "main"}, {inventory(), "craftpreview"}), 0);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Items, ARuleThatDisturbsItsSlotsOrThrowsRefusesTheMove) {
    const std::function<void()> disturbances[] = {
        [&] { inventory("a").set_stack("main", 0, "gold 5"); }, [&] { inventory("a").set_size("main", 0); },
        [&] { inventory().set_stack("main", 0, "iron"); },      [&] { host().inventories().remove_detached("a"); },
        [] { throw std::runtime_error("broken rule"); },
    };
    for (const auto& disturbance : disturbances) {
        // One disturbance leaves iron in this slot, so each round empties it. `box` likewise makes
        // "a" anew after it was altered or removed.
        inventory().set_stack("main", 0, {});
        meddle = disturbance;
        EXPECT_EQ(move({box("a", {"wood 5"}), "main"}, {inventory(), "main"}), 0);
        EXPECT_EQ(count("wood") + count("gold"), 0);
    }
    expect_callback_errors(1);
}

TEST_F(Items, TheChestOfAnAbsentModStaysShutAndKeepsItsItems) {
    const auto with_safe = [](Host& host) { host.registry().register_node({.name = "test:safe"}); };
    restart({.load = with_safe});
    setnode(chest_pos, "test:safe");
    inventory(chest_pos).set_size("main", 1);
    inventory(chest_pos).add_item("main", "gold 5");

    // Starts without the mod that registers the node, so the stored items must survive a session
    // in which they cannot be taken.
    restart({});
    EXPECT_EQ(move({inventory(chest_pos), "main"}, {inventory(), "main"}), 0);
    restart({.load = with_safe});
    EXPECT_EQ(move({inventory(chest_pos), "main"}, {inventory(), "main"}), 5);
    restart();
    EXPECT_THAT(items(inventory(chest_pos)), IsEmpty());
    EXPECT_EQ(count("gold"), 5);
}

TEST_F(Items, CraftingFollowsTheGridAndWaitsUntilTheWholeResultFits) {
    give("timber 2");
    move({inventory(), "main"}, {inventory(), "craft", 4});
    EXPECT_THAT(items(inventory(), "craftpreview"), ElementsAre("stick 4"));

    // Main holds 32 * 99 sticks, so there is room for 7 more. The first craft fills 4 of that; the
    // second needs 4 where 3 are left, and must not use up the wood.
    give(ItemStack("stick", 32 * 99 - 7));
    EXPECT_EQ(craft(), "stick 4");
    EXPECT_EQ(craft(), "");
    EXPECT_THAT(items(inventory(), "craft"), ElementsAre("wood"));

    inventory().remove_item("main", "stick");
    EXPECT_EQ(craft(), "stick 4");
    EXPECT_EQ(count("stick"), 32 * 99);
    EXPECT_THAT(items(inventory(), "craftpreview"), IsEmpty());
}

TEST_F(Items, NoMoveCreatesOrDestroysItems) {
    setnode(chest_pos, "basic:chest");
    const Inventory a = box("a", {"wood 150", "wood 60", "iron 99", "basic:pick 1 500", "basic:pick 2", ""});
    const Inventory b = box("b", {"wood 70 0 carved", "iron 40", "basic:pick", "", "", ""});
    // The preview is left out because its content only follows from the grid and would upset the
    // totals.
    const Slot lists[] = {
        {a, "main"}, {b, "main"}, {inventory(chest_pos), "main"}, {inventory(), "main"}, {inventory(), "craft"}};
    const auto census = [&] {
        std::map<std::string, int> totals;
        for (const Slot& list : lists) {
            for (const ItemStack stack : items(list.inventory, list.list)) {
                // With wear and metadata in the key, merging carved and plain wood would change
                // the totals.
                totals[str(stack.name, " ", stack.wear, " ", stack.metadata)] += stack.count;
            }
        }
        return totals;
    };

    Random random(7);
    const auto any_slot = [&] {
        Slot slot = random.pick(lists);
        slot.index = random.range(0, 5);
        return slot;
    };
    // Swaps two random slots in about one of ten rule calls. That keeps the totals, so a changed
    // census points to the move. `held` is copied before its slot is overwritten.
    meddle = [&] {
        if (!random.one_in(10)) return;
        const Slot one = any_slot(), other = any_slot();
        const ItemStack held = one.inventory.stack(one.list, one.index);
        one.inventory.set_stack(one.list, one.index, other.inventory.stack(other.list, other.index));
        other.inventory.set_stack(other.list, other.index, held);
    };

    const auto at_first = census();
    int moves = 0;
    for (int attempt = 0; attempt < 5000; ++attempt) {
        for (const char* rule : {"a move?", "a put?", "a take?", "b move?", "b put?", "b take?"}) {
            limits[rule] = random.one_in(8) ? -2 : random.range(0, 200);
        }
        const Slot from = any_slot(), to = any_slot();
        moves += move(from, to, random.one_in(2) ? 1000 : random.range(-1, 60)) > 0;
        ASSERT_EQ(census(), at_first) << "attempt " << attempt;
    }
    // Keeps the test from passing merely because nearly every move was refused.
    EXPECT_GT(moves, 1000);
}

}  // namespace
}  // namespace orvane::test
