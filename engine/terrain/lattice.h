#pragma once

#include <array>

#include "engine/terrain/noise.h"

namespace orvane::engine {

// Noise is dear and smooth, so it is sampled at every few columns and interpolated between them.
inline constexpr int lattice_step = 4;

// Calls `visit(x, z, value)` for the columns of a square, with the value of `sample(x, z)` interpolated.
// Squares whose corners are multiples of the step agree exactly wherever they overlap.
template <int edge>
void interpolate_square(int min_x, int min_z, const auto& sample, const auto& visit) {
    static_assert(edge % lattice_step == 0);
    constexpr int cells = edge / lattice_step;
    constexpr double step_share = 1.0 / lattice_step;
    using Row = std::array<decltype(sample(0, 0)), cells + 1>;

    const auto sample_row = [&](int z) {
        Row row;
        for (int i = 0; i <= cells; ++i) row[i] = sample(min_x + i * lattice_step, z);
        return row;
    };

    Row near = sample_row(min_z);
    for (int z = min_z; z < min_z + edge; z += lattice_step) {
        const Row far = sample_row(z + lattice_step);
        for (int dz = 0; dz < lattice_step; ++dz) {
            for (int i = 0; i < cells; ++i) {
                const auto left = blend(near[i], far[i], dz * step_share);
                const auto right = blend(near[i + 1], far[i + 1], dz * step_share);
                for (int dx = 0; dx < lattice_step; ++dx) {
                    visit(min_x + i * lattice_step + dx, z + dz, blend(left, right, dx * step_share));
                }
            }
        }
        near = far;
    }
}

}  // namespace orvane::engine
