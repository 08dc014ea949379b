/*
 * Derives game time and time of day from a single step counter, which also stands in for the
 * system's clocks in stepped mode. advance() has to come before run_due_calls() in a step, as
 * delayed calls are filed under the step in which they fall due.
 */
#include "engine/core/world_clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace orvane::engine {
namespace {

constexpr double steps_per_real_day = 24 * 60 * 60 * steps_per_second;
constexpr std::int64_t stepped_wall_time_origin = 1'700'000'000;

// Into [0, 1), also where rounding would give 1.
double wrap(double days) {
    // A time before midnight wraps backwards: -0.25 gives 0.75. For -1e-20 the subtraction rounds
    // to exactly 1, which the next line turns into 0.
    const double fraction = days - std::floor(days);
    return fraction < 1 ? fraction : 0;
}

template <typename Unit, typename SystemClock>
std::int64_t now() {
    return std::chrono::duration_cast<Unit>(SystemClock::now().time_since_epoch()).count();
}

}  // namespace

std::string local_time(std::int64_t seconds_since_1970) {
    const std::time_t moment = seconds_since_1970;
    std::tm parts{};
    char text[64] = "";
    // A moment that cannot be converted leaves the text empty.
    if (localtime_r(&moment, &parts)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S %z", &parts);
    return text;
}

WorldClock::WorldClock(CallbackGuard& guard, ClockState state, double time_speed, bool stepped)
    : guard_(guard),
      time_speed_(time_speed),
      stepped_(stepped),
      steps_(state.steps),
      time_of_day_(state.time_of_day),
      last_set_(state) {}

std::int64_t WorldClock::wall_time() const {
    if (stepped_) return stepped_wall_time_origin + steps_ / steps_per_second;
    return now<std::chrono::seconds, std::chrono::system_clock>();
}

std::int64_t WorldClock::microseconds() const {
    if (stepped_) return steps_ * (1'000'000 / steps_per_second);
    return now<std::chrono::microseconds, std::chrono::steady_clock>();
}

void WorldClock::after(Seconds delay, std::function<void()> call) {
    // The current mod is kept with the call, so that it runs in that mod's name later. Calls due
    // in the same step stay in the order in which they were added.
    calls_.insert({steps_ + steps_in(delay), {guard_.current_mod(), std::move(call)}});
}

void WorldClock::advance() {
    ++steps_;
    const auto elapsed = static_cast<double>(steps_ - last_set_.steps);
    // Computed afresh from the last set time: at a speed of 72, a day takes 1200 seconds of steps.
    time_of_day_ = wrap(last_set_.time_of_day + elapsed * time_speed_ / steps_per_real_day);
}

void WorldClock::run_due_calls() {
    while (!calls_.empty() && calls_.begin()->first <= steps_) {
        // Taken out before it runs, so the callback may add calls or drop them. One that it adds
        // for the current step still runs in this loop.
        const auto due = calls_.extract(calls_.begin());
        guard_.run(due.mapped().mod, due.mapped().value);
    }
}

void WorldClock::set_time_of_day(double fraction) {
    time_of_day_ = wrap(fraction);
    // state() reads the time of day assigned just above, so the order matters.
    last_set_ = state();
}

}  // namespace orvane::engine
