#pragma once

#include <cstdint>
#include <string_view>

#include "engine/options.h"

namespace orvane::engine {

// The settings that the engine reads itself.
struct EngineSettings {
    // Throws std::runtime_error, saying what was expected, for a value that makes no sense.
    explicit EngineSettings(const EngineOptions&);

    static bool is_engine_key(std::string_view key);

    int view_range;
    double time_speed;
    std::int64_t steps_between_saves;
};

}  // namespace orvane::engine
