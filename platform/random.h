#pragma once

#include <cstdint>
#include <iterator>

namespace orvane {

// A seeded pseudo-random generator. One seed gives one sequence, on every machine.
class Random {
public:
    explicit constexpr Random(std::uint64_t seed) : state_(seed) {}

    constexpr std::uint64_t bits() {
        std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        return mixed ^ (mixed >> 31);
    }

    // Uniform in [0, 1).
    constexpr double fraction() { return static_cast<double>(bits() >> 11) * 0x1p-53; }

    // Uniform in [low, high).
    constexpr double between(double low, double high) { return low + (high - low) * fraction(); }

    // A whole number from `low` to `high`, both included; `low` when the range is empty.
    constexpr int range(int low, int high) {
        const std::uint64_t count = high < low ? 1 : static_cast<std::uint64_t>(std::int64_t{high} - low) + 1;
        return static_cast<int>(low + static_cast<std::int64_t>((bits() >> 32) * count >> 32));
    }

    constexpr bool chance(double probability) { return fraction() < probability; }
    constexpr bool one_in(int count) { return range(1, count) == 1; }

    // A place in a list that is not empty.
    constexpr std::size_t index(std::size_t size) { return range(0, static_cast<int>(size) - 1); }
    constexpr auto& pick(auto& list) { return list[index(std::size(list))]; }

private:
    std::uint64_t state_;
};

}  // namespace orvane
