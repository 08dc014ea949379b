#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/space.h"

namespace orvane::engine {

inline constexpr int steps_per_second = 20;
inline constexpr Seconds step_length = 1.0 / steps_per_second;

// The whole steps, at least one, after which a time has passed.
inline std::int64_t steps_in(Seconds time) {
    constexpr double rounding = 1e-6, never = 1e15;
    const double steps = std::ceil(time * steps_per_second - rounding);
    return steps > 1 ? static_cast<std::int64_t>(std::min(steps, never)) : 1;
}

}  // namespace orvane::engine
