#pragma once

#include <cstdint>

#include "platform/map.h"
#include "platform/registry.h"

namespace orvane::default_ {

// Writes whole trees into voxel buffers. One seed and one buffer always give the same tree; cells outside the buffer
// are left out.
class Trees {
public:
    // What a buffer must cover for a whole tree, relative to the foot of its trunk.
    static constexpr Area tree_span{{-2, 0, -2}, {2, 6, 2}};
    static constexpr Area jungletree_span{{-3, -1, -3}, {3, 13, 3}};

    explicit Trees(Registry&);

    void grow_tree(VoxelBuffer&, NodePos foot, bool is_apple_tree, std::uint64_t seed) const;
    void grow_jungletree(VoxelBuffer&, NodePos foot, std::uint64_t seed) const;

private:
    ContentId tree_, leaves_, apple_, jungletree_, jungleleaves_;
};

}  // namespace orvane::default_
