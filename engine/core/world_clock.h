#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/callback_guard.h"
#include "engine/step.h"
#include "platform/host.h"

namespace orvane::engine {

// What a world keeps of its clocks. Time is counted in steps, so that no rounding adds up.
struct ClockState {
    std::int64_t steps = steps_per_second;  // game time is never 0
    double time_of_day = 0.3;
};

// A moment of the wall clock as the operator reads it in a log: local time to the second, with its offset from UTC.
std::string local_time(std::int64_t seconds_since_1970);

// The four clocks, and the calls that wait for them.
class WorldClock final : public Clock {
public:
    // `time_speed` is how many times faster than a real day the world's day goes by.
    WorldClock(CallbackGuard&, ClockState, double time_speed, bool stepped);

    Seconds game_time() const override { return static_cast<double>(steps_) / steps_per_second; }
    double time_of_day() const override { return time_of_day_; }
    std::int64_t wall_time() const override;
    std::int64_t microseconds() const override;
    void after(Seconds delay, std::function<void()> call) override;

    void advance();
    void run_due_calls();
    void drop_calls() { calls_.clear(); }

    void set_time_of_day(double fraction);
    ClockState state() const { return {steps_, time_of_day_}; }

private:
    CallbackGuard& guard_;
    double time_speed_;
    bool stepped_;
    std::int64_t steps_;
    double time_of_day_;
    ClockState last_set_;                                              // the time of day runs on from here
    std::multimap<std::int64_t, Owned<std::function<void()>>> calls_;  // by the step in which they are due
};

}  // namespace orvane::engine
