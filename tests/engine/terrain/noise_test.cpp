/*
 * Samples noise_2d and noise_3d at random and fixed positions and checks their range, slope,
 * octave weights, seed offset and results for extreme arguments.
 */
#include "engine/terrain/noise.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace orvane::engine {
namespace {

TEST(Noise, AnOctaveIsSmoothAndFillsItsRangeWithoutLeavingIt) {
    double lowest = 0, highest = 0, steepest = 0;
    Random random(1);
    for (int i = 0; i < 50000; ++i) {
        const Vec3 pos{random.between(-3e4, 3e4), random.between(-3e4, 3e4), random.between(-3e4, 3e4)};
        const double flat = noise_2d(1, {}, pos.x, pos.z), solid = noise_3d(1, {}, pos);
        lowest = std::min({lowest, flat, solid});
        highest = std::max({highest, flat, solid});
        // One node further along each sampled axis gives the change between neighbours, and the
        // largest change of either function is kept.
        steepest = std::max({steepest, std::abs(flat - noise_2d(1, {}, pos.x + 1, pos.z + 1)),
                             std::abs(solid - noise_3d(1, {}, pos + Vec3{1, 1, 1}))});
    }
    EXPECT_NEAR(lowest, -0.9, 0.1);
    EXPECT_NEAR(highest, 0.9, 0.1);
    EXPECT_LT(steepest, 0.07);
}

TEST(Noise, OctavesAddUpByTheirWeightsAndTheOffsetAddsToTheSeed) {
    const auto at = [](int octaves, double persistence) { return noise_2d(5, {3, octaves, persistence}, 12, -34); };
    // With persistence 1 the octaves have equal weight, so subtracting totals isolates the second
    // and the third. Persistence 0.6 must then weigh them 0.6 and 0.6 * 0.6 = 0.36.
    const double second = at(2, 1) - at(1, 1), third = at(3, 1) - at(2, 1);
    EXPECT_NEAR(at(3, 0.6), at(1, 1) + 0.6 * second + 0.36 * third, 1e-12);
    // Seed 5 plus offset 3 equals seed 8 without an offset.
    EXPECT_EQ(at(1, 1), noise_2d(8, {}, 12, -34));
    EXPECT_NE(at(1, 1), noise_2d(9, {}, 12, -34));
}

TEST(Noise, AScaleOfFewNodesIsNotStuckAtZeroOnWholePositions) {
    int positive = 0;
    // Zero counts as positive here, so noise stuck at zero would give 2000 instead of about half.
    for (int i = 0; i < 2000; ++i) positive += noise_3d(1, {123, 2, 0.8, 2}, {2.0 * i, -40, 8}) >= 0;
    EXPECT_NEAR(positive, 1000, 100);
}

TEST(Noise, WildArgumentsGiveANumber) {
    EXPECT_EQ(noise_2d(1, {}, std::nan(""), 0), 0);
    EXPECT_EQ(noise_3d(1, {}, {0, std::numeric_limits<double>::infinity(), 0}), 0);
    EXPECT_TRUE(std::isfinite(noise_2d(1, {.scale = 0}, 1e300, 0)));
}

}  // namespace
}  // namespace orvane::engine
