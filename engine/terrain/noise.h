#pragma once

#include <cstdint>

#include "platform/map.h"
#include "platform/random.h"

namespace orvane::engine {

// Perlin noise as NoiseParams describes it. It is 0 where a coordinate is not finite.
double noise_2d(std::uint64_t world_seed, const NoiseParams&, double x, double z);
double noise_3d(std::uint64_t world_seed, const NoiseParams&, Vec3 pos);

// Random bits that depend on a seed and a place alone.
constexpr std::uint64_t hash_at(std::uint64_t seed, std::int64_t x, std::int64_t y, std::int64_t z) {
    return Random(seed ^ (static_cast<std::uint64_t>(x) * 0xd6e8feb86659fd93 +
                          static_cast<std::uint64_t>(y) * 0xa0761d6478bd642f +
                          static_cast<std::uint64_t>(z) * 0xe7037ed1a0b428db))
        .bits();
}

template <class T>
constexpr T blend(const T& from, const T& to, double share) {
    return from + (to - from) * share;
}

}  // namespace orvane::engine
