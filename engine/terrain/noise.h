#pragma once

#include <cstdint>

#include "platform/map.h"

namespace orvane::engine {

double noise_2d(std::uint64_t world_seed, const NoiseParams&, double x, double z);

}  // namespace orvane::engine
