#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/items/content_registry.h"
#include "engine/map/chunk_table.h"

namespace orvane::engine {

// The two halves of a node's light byte, by their place in it.
enum class LightPart { sun = 0, lamp = 4 };

constexpr int level_of(LightPart part, std::uint8_t light) {
    return light >> static_cast<int>(part) & 0xf;
}

// Keeps one part of the light right. It is right when every node has just the level that its own glow and its six
// neighbours give it; light never returns to where it came from, so only one such state exists, and settle() finds it
// provided that it was told of every node where that may not hold.
template <LightPart part>
class LightChannel {
public:
    explicit LightChannel(const ContentRegistry& registry) : registry_(registry) {}

    // The node may be too bright or too dark.
    void doubt(Cell cell) { doubted_.push_back(cell); }

    // What lies beyond that side of the block has changed, come or gone.
    void doubt_face(Block&, int side);

    // The node has at least this level, and will pass it on.
    void brighten(Cell, int level);

    void settle();

private:
    static int level(Cell cell) { return level_of(part, cell.block->light[cell.index]); }
    static void set_level(Cell, int level);
    static int admitted(NodeTraits, int level_beyond, int side);
    static bool is_unaffected(int level, int level_beyond, int side);

    static int level_beyond(Cell, int side);
    int due_level(Cell) const;
    void put_out_unfounded();
    void spread();

    const ContentRegistry& registry_;
    std::vector<Cell> doubted_;
    std::vector<Cell> too_dark_;
    std::array<std::vector<Cell>, sunlight + 1> spreading_;  // by level
};

}  // namespace orvane::engine
