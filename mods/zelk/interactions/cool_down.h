// A delay is often a whole number of mob steps. Rounding in the clock must not decide whether it takes one more.
#pragma once

#include "platform/space.h"

namespace orvane::zelk {

inline constexpr Seconds clock_rounding = 1e-6;

inline bool has_passed(Seconds delay, Seconds since, Seconds now) {
    return now - since > delay - clock_rounding;
}

inline bool more_has_passed(Seconds delay, Seconds since, Seconds now) {
    return now - since > delay + clock_rounding;
}

}  // namespace orvane::zelk
