#pragma once

#include <cstdint>
#include <vector>

#include "platform/host.h"

namespace orvane::default_ {

// What is added to a chunk once its terrain stands: plants on the surface and, deep down, the odd nyancat.
class Decoration {
public:
    explicit Decoration(Host&);

    void decorate(const Area& chunk, std::uint64_t seed) const;

    // A column from `pos` upwards. It ends at the first node that is not buildable-to.
    void make_papyrus(NodePos pos, int size) const { make_column(pos, size, papyrus_); }
    void make_cactus(NodePos pos, int size) const { make_column(pos, size, cactus_); }

    // A head and a tail of `length` nodes, over whatever was there. A facing outside 0 to 3 counts as 0.
    void make_nyancat(NodePos, int facedir, int length) const;
    void generate_nyancats(std::uint64_t seed, const Area& chunk) const;

private:
    void make_column(NodePos, int size, ContentId plant) const;
    void try_papyrus(int x, int z, Random&) const;
    void try_cactus(int x, int z, Random&) const;
    void try_grass(int x, int z, Random&) const;

    Host& host_;
    Map& map_;
    const NodeSet& water_source_;
    ContentId dirt_with_grass_, desert_sand_, papyrus_, cactus_, dry_shrub_, nyancat_, rainbow_;
    std::vector<ContentId> grasses_;
};

}  // namespace orvane::default_
