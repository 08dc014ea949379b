#include "platform/item_stack.h"

#include <utility>

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(ItemStack, AnItemStringComesBackInItsPlainForm) {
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

TEST(ItemStack, TakingNeverGivesMoreThanThereIsAndLeavesNoTrace) {
    ItemStack stack = "a:b 3 9 note";
    EXPECT_TRUE(stack.take(-1).empty());
    EXPECT_EQ(stack.take().to_string(), "a:b 1 9 note");
    EXPECT_EQ(stack.take(5).count, 2);
    EXPECT_TRUE(stack == ItemStack());
}

}  // namespace
}  // namespace orvane
