#pragma once

#include <source_location>
#include <string_view>

#include "platform/check.h"
#include "platform/space.h"

namespace orvane::zelk {

// For programming errors, a faulty mob definition among them. Nothing that a player does may reach one.
inline void zelk_assert_backtrace(bool condition, std::string_view expectation,
                                  std::source_location where = std::source_location::current()) {
    check(condition, expectation, where);
}

inline void zelk_assert_validpos(Vec3 pos, std::source_location where = std::source_location::current()) {
    check(pos.is_finite(), "a position must be finite", where);
}

}  // namespace orvane::zelk
