#pragma once

#include <optional>

#include "engine/options.h"

namespace orvane::server {

struct Options {
    engine::EngineOptions engine;
    bool json = false;
};

// Absent after --help or --version, which it answers. A bad option throws std::runtime_error.
std::optional<Options> parse_options(int argc, const char* const* argv);

}  // namespace orvane::server
