#pragma once

#include <cstdint>
#include <ostream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/world.h"

namespace orvane {

inline void PrintTo(const ItemStack& stack, std::ostream* out) {
    *out << '"' << stack.to_string() << '"';
}

inline void PrintTo(Vec3 pos, std::ostream* out) {
    *out << str(pos);
}

inline void PrintTo(NodePos pos, std::ostream* out) {
    *out << str(pos);
}

}  // namespace orvane

namespace orvane::test {

// A test on a World, which it has to start(). It fails if a callback throws, at shutdown included.
class WorldTest : public testing::Test, public World {
protected:
    // For a test that makes callbacks throw on purpose.
    void expect_callback_errors(std::uint64_t total) { expected_errors_ = total; }

    void TearDown() override {
        stop();
        EXPECT_EQ(callback_errors(), expected_errors_) << testing::PrintToString(log_lines(LogLevel::error));
    }

private:
    std::uint64_t expected_errors_ = 0;
};

}  // namespace orvane::test
