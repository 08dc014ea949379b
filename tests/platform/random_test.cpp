/*
 * Pins the generator's output for a seed and checks the limits of its ranges.
 */
#include "platform/random.h"

#include <limits>
#include <map>

#include <gtest/gtest.h>

namespace orvane {
namespace {

// A stored world's seed must go on giving the same land.
TEST(Random, TheSequenceOfASeedNeverChanges) {
    Random random(0);
    EXPECT_EQ(random.bits(), 0xe220a8397b1dcdaf);
    EXPECT_EQ(random.bits(), 0x6e789e6aa1b965f4);
}

TEST(Random, ARangeIsEvenIncludesBothEndsAndMayBeEmptyOrHuge) {
    Random random(1);
    std::map<int, int> draws;
    for (int draw = 0; draw < 5000; ++draw) ++draws[random.range(-2, 2)];
    // 5000 draws over five numbers give about 1000 each. The size check then shows that no sixth
    // number was drawn.
    for (int number = -2; number <= 2; ++number) EXPECT_NEAR(draws[number], 1000, 100);
    EXPECT_EQ(draws.size(), 5);

    // Reversed bounds give the first one; the full int range holds more numbers than an int can
    // count.
    EXPECT_EQ(random.range(3, -3), 3);
    constexpr std::numeric_limits<int> ints;
    EXPECT_NE(random.range(ints.min(), ints.max()), random.range(ints.min(), ints.max()));
}

}  // namespace
}  // namespace orvane
