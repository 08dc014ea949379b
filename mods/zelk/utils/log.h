#pragma once

#include "platform/host.h"

namespace orvane::zelk {

inline constexpr LogLevel LOGLEVEL_INFO = LogLevel::verbose;
inline constexpr LogLevel LOGLEVEL_NOTICE = LogLevel::info;
inline constexpr LogLevel LOGLEVEL_WARNING = LogLevel::action;
inline constexpr LogLevel LOGLEVEL_ERROR = LogLevel::error;
inline constexpr LogLevel LOGLEVEL_CRITICAL = LogLevel::error;

// A developer's running commentary on one facility. It is silent, and builds no text, until it is switched on.
class TraceChannel {
public:
    // Level 1 has the most detail and level 3 the least. The lines go to the console.
    void switch_on(Host& host, int from_level) {
        host_ = &host;
        from_level_ = from_level;
    }

    void lvl1(const auto&... pieces) const { write(1, pieces...); }
    void lvl2(const auto&... pieces) const { write(2, pieces...); }
    void lvl3(const auto&... pieces) const { write(3, pieces...); }

private:
    void write(int level, const auto&... pieces) const {
        if (host_ && level >= from_level_) [[unlikely]] {
            host_->print(str(pieces...));
        }
    }

    Host* host_ = nullptr;
    int from_level_ = 1;
};

struct TraceChannels {
    TraceChannel generic, graphics, spawning, permanent_store, movement, pmovement, fmovement, flmovement, path_mov,
        fighting, environment, harvesting, sound, random_drop, mob_state, zelk_core, mob_preserve, zelk_core_helper,
        trader_inv, ride, path, lifebar, attention;
};

}  // namespace orvane::zelk
