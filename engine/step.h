#pragma once

#include "platform/space.h"

namespace orvane::engine {

inline constexpr int steps_per_second = 20;
inline constexpr Seconds step_length = 1.0 / steps_per_second;

}  // namespace orvane::engine
