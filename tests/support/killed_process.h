#pragma once

#include <functional>

#include <gtest/gtest.h>

namespace orvane::test {

// Has SIGKILL end this process once so many microseconds have passed, as a kill from outside would.
void kill_self_after(long microseconds);

// Runs `work` in a process of its own, which it never returns from, and waits for that process: success when a
// SIGKILL ended it.
testing::AssertionResult ends_by_a_kill(const std::function<void()>& work);

}  // namespace orvane::test
