#pragma once

#include <vector>

#include "tnt/tnt.h"

namespace orvane::tnt {

// One blast, from its first ring to its smoke. It grows with the TNT that it meets.
class Explosion {
public:
    Explosion(Tnt&, NodePos center);

    void run();

private:
    // The items of one kind that are waiting to fill a stack.
    struct Heap {
        ItemStack one;
        int stack_max;
        int loss_prob;  // one item in this many is lost; 0 loses none
        int count = 0;
    };

    void sweep(int ring);
    void hit(NodePos, bool is_neighbor);
    void meet_tnt(NodePos);
    void destroy(NodePos, ContentId);
    Heap& heap_for(const ItemStack&);
    void add_drop(Heap&, NodePos origin);
    void eject_drops(Heap&, NodePos origin);
    void throw_objects();
    void add_smoke();

    Tnt& tnt_;
    Host& host_;
    Map& map_;
    Random& random_;
    const NodeSet& flammable_;
    const TntNodes nodes_;
    const NodePos center_;

    double radius_ = 2;
    int dr_ = 0;  // the outermost ring so far
    int tnts_ = 1;
    int destroyed_ = 0;
    std::vector<Heap> pool_;
};

}  // namespace orvane::tnt
