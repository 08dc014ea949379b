/*
 * Computes gradient noise in two and three dimensions. noise_2d and noise_3d hand their octave
 * function to sum_octaves, which adds layers of doubling frequency and shrinking weight. Each
 * octave splits the point with Axis, hashes the corners of its cell into slopes and blends their
 * contributions.
 */
#include "engine/terrain/noise.h"

#include <array>
#include <cmath>

namespace orvane::engine {
namespace {

// One coordinate of a point, split at the lattice.
struct Axis {
    explicit Axis(double coordinate) {
        // From 2^52 on a double has no fraction, and the cast below could overflow. The negated
        // test catches NaN as well, and the axis then stays at 0.
        if (!(std::abs(coordinate) < 0x1p52)) return;
        cell = static_cast<std::int64_t>(coordinate);
        // Turns truncation into rounding down: -2.3 becomes cell -2, then -3, with an offset of
        // 0.7.
        cell -= coordinate < static_cast<double>(cell);
        offset = coordinate - static_cast<double>(cell);
        // This curve is level and without curvature at 0 and 1, so no creases show between cells.
        eased = offset * offset * offset * (offset * (offset * 6 - 15) + 10);
    }

    std::int64_t cell = 0;
    double offset = 0;
    double eased = 0;
};

double octave_2d(std::uint64_t seed, Vec3 point) {
    // Of length √2, at which the peaks just reach ±1, and off the axes, so that features do not line up with them.
    constexpr double a = 1.3065, b = 0.5411;
    static constexpr std::array<std::array<double, 2>, 8> slopes{
        {{a, b}, {b, a}, {-b, a}, {-a, b}, {-a, -b}, {-b, -a}, {b, -a}, {a, -b}}};

    const Axis x(point.x), z(point.z);
    const auto corner = [&](int dx, int dz) {
        // Eight slopes divide the hash's range evenly, so each is equally likely.
        const auto& slope = slopes[hash_at(seed, x.cell + dx, 0, z.cell + dz) % slopes.size()];
        return slope[0] * (x.offset - dx) + slope[1] * (z.offset - dz);
    };
    return blend(blend(corner(0, 0), corner(1, 0), x.eased), blend(corner(0, 1), corner(1, 1), x.eased), z.eased);
}

double octave_3d(std::uint64_t seed, Vec3 point) {
    const Axis x(point.x), y(point.y), z(point.z);
    const auto corner = [&](int dx, int dy, int dz) {
        // Three bits of the hash choose the signs of a slope of ±1 along each axis.
        const std::uint64_t signs = hash_at(seed, x.cell + dx, y.cell + dy, z.cell + dz);
        const auto along = [&](int bit, double distance) { return (signs >> bit & 1) ? distance : -distance; };
        return along(0, x.offset - dx) + along(1, y.offset - dy) + along(2, z.offset - dz);
    };
    const auto row = [&](int dy, int dz) { return blend(corner(0, dy, dz), corner(1, dy, dz), x.eased); };
    // In the middle of a cell every distance is 0.5, so corners that agree add up to 1.5.
    constexpr double peak = 1.5;
    return blend(blend(row(0, 0), row(1, 0), y.eased), blend(row(0, 1), row(1, 1), y.eased), z.eased) / peak;
}

template <auto octave>
double sum_octaves(std::uint64_t world_seed, const NoiseParams& params, Vec3 pos) {
    if (!pos.is_finite()) return 0;
    // Each octave draws its own seed in turn, so adding octaves leaves the earlier ones as they
    // were.
    Random seeds(world_seed + static_cast<std::uint64_t>(params.seed_offset));
    Vec3 point = pos / params.scale;
    double sum = 0, weight = 1;
    for (int layer = 0; layer < params.octaves; ++layer) {
        // An octave is 0 on its lattice, so each is shifted to keep those points from coinciding.
        const std::uint64_t seed = seeds.bits();
        // Sixteen bits of the seed become a shift from 0 up to just below 1 cell.
        const auto shift = [&](int bit) { return static_cast<int>(seed >> bit & 0xffff) * 0x1p-16; };
        sum += weight * octave(seed, point + Vec3{shift(0), shift(16), shift(32)});
        weight *= params.persistence;
        point = point * 2;
    }
    // The sum is not scaled back: three octaves with a persistence of 0.5 can have a weight of
    // 1.75.
    return sum;
}

}  // namespace

double noise_2d(std::uint64_t world_seed, const NoiseParams& params, double x, double z) {
    return sum_octaves<octave_2d>(world_seed, params, {x, 0, z});
}

double noise_3d(std::uint64_t world_seed, const NoiseParams& params, Vec3 pos) {
    return sum_octaves<octave_3d>(world_seed, params, pos);
}

}  // namespace orvane::engine
