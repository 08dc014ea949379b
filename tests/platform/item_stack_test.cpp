/*
 * Checks how item stacks are read from text, written back and divided. A lenient reading repairs
 * or empties what it is given, while the strict one reports what it expected instead. Both are
 * compared through the plain text that a stack writes.
 */
#include "platform/item_stack.h"

#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(ItemStack, AnItemStringComesBackInItsPlainForm) {
    // A count of 1 and a wear of 0 are left out unless something follows them. Too large numbers
    // are cut to 65535, a negative wear becomes 0, and a count below 1 empties the stack. Text
    // after the wear keeps its spaces.
    const std::pair<const char*, const char*> cases[] = {
        {"a:b 1 0", "a:b"},
        {"  a:b   7 ", "a:b 7"},
        {"a:b 1 300", "a:b 1 300"},
        {"a:b 1 0  two  words ", "a:b 1 0  two  words "},
        {"a:b 999999 999999", "a:b 65535 65535"},
        {"a:b 2 -5", "a:b 2"},
        {"a:b 0", ""},
        {"a:b -3", ""},
        {" ", ""},
    };
    for (const auto& [given, plain] : cases) {
        EXPECT_EQ(ItemStack(given).to_string(), plain);
        EXPECT_TRUE(ItemStack(given) == ItemStack(plain)) << given;
    }
}

TEST(ItemStack, AStrictReadingRefusesWhatTheWriterNeverWrites) {
    const std::pair<const char*, const char*> read[] = {
        {"a:b", "a:b"},
        {" a:b  7 ", "a:b 7"},
        {"a:b 1 65535", "a:b 1 65535"},
        {"a:b 65535 0  two  words ", "a:b 65535 0  two  words "},
        {"a:b 2 0 {\"x\":1}", "a:b 2 0 {\"x\":1}"},
        {"a:b 007 00", "a:b 7"},
    };
    for (const auto& [given, plain] : read) {
        const ItemStringReading reading = read_item_string(given);
        // An empty expectation means success; a refusal names the first part that failed and
        // leaves the stack empty.
        EXPECT_EQ(reading.expected, "") << given;
        EXPECT_EQ(reading.stack.to_string(), plain);
    }

    const std::pair<const char*, const char*> refused[] = {
        {"", "a name"},
        {"   ", "a name"},
        {"a:b 0", "a count from 1 to 65535 after the name"},
        {"a:b -3", "a count"},
        {"a:b 65536", "a count"},
        {"a:b 1.5", "a count"},
        {"a:b x", "a count"},
        {"a:b 5 99999 xx", "a wear from 0 to 65535 after the count"},
        {"a:b 5 -1", "a wear"},
        {"a:b 5 xx", "a wear"},
        {"a:b 1e2", "a count"},
        {"a:b +5", "a count"},
        {"a:b 5.0", "a count"},
        {"a:b 99999999999", "a count"},
        {"a:b 5 -0", "a wear"},
        {"a:b 5 0x10", "a wear"},
    };
    for (const auto& [given, expected] : refused) {
        const ItemStringReading reading = read_item_string(given);
        EXPECT_THAT(reading.expected, testing::StartsWith(expected)) << given;
        EXPECT_TRUE(reading.stack.empty()) << given;
    }
}

// Of three items, take() removes one and take(5) the remaining two. The emptied stack equals a new
// one, so name, wear and note are gone as well.
TEST(ItemStack, TakingNeverGivesMoreThanThereIsAndLeavesNoTrace) {
    ItemStack stack = "a:b 3 9 note";
    EXPECT_TRUE(stack.take(-1).empty());
    EXPECT_EQ(stack.take().to_string(), "a:b 1 9 note");
    EXPECT_EQ(stack.take(5).count, 2);
    EXPECT_TRUE(stack == ItemStack());
}

}  // namespace
}  // namespace orvane
