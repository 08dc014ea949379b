/*
 * Works through a queue of disturbed positions, moving loose nodes down and turning attached nodes
 * that lost their hold into items. Collapse reads each node only when its turn comes, and each
 * removal queues the vacated place and its six sides, so a change travels on until nothing more
 * gives way. The support test stands apart, as it needs no more than a map and the registry.
 */
#include "engine/map/falling.h"

#include <deque>

#include "engine/core/areas.h"

namespace orvane::engine {

namespace {

class Collapse {
public:
    Collapse(Host& host, const ContentRegistry& registry) : host_(host), map_(host.map()), registry_(registry) {}

    void run(NodePos start) {
        disturb(start);
        for (; !disturbed_.empty(); disturbed_.pop_front()) {
            // A position may be queued several times; a later visit acts on what the map holds by
            // then.
            const NodePos pos = disturbed_.front();
            const Node node = map_.get_node(pos);
            const NodeTraits traits = registry_.traits(node.id);
            if (traits.falling && gives_way(pos.below(), node.id)) {
                fall(pos, node);
            } else if (lacks_support(map_, registry_, pos, node)) {
                drop_off(pos, node.id);
            }
        }
    }

private:
    void disturb(NodePos pos) {
        disturbed_.push_back(pos);
        for (const NodePos step : side_steps) disturbed_.push_back(pos + step);
    }

    // A falling node replaces only what building would, so it never destroys a torch or a rail.
    bool gives_way(NodePos pos, ContentId falling) const {
        const ContentId id = map_.content(pos);
        if (id == falling || !registry_.traits(id).buildable_to) return false;
        // A node in the group "float" comes to rest on a liquid, any other sinks through it.
        return registry_.node_def(id)->liquid.type == LiquidType::none || registry_.node_group(falling, "float") == 0;
    }

    void fall(NodePos from, Node node) {
        // run() has found this first step free. From height 10 with solid ground at 5, `to` goes
        // from 9 to 6.
        NodePos to = from.below();
        while (gives_way(to.below(), node.id)) to = to.below();
        map_.remove_node(from);
        map_.set_node(to, node);
        disturb(from);
    }

    void drop_off(NodePos pos, ContentId id) {
        map_.remove_node(pos);
        for (ItemStack& drop : host_.interaction().node_drops(id))
            host_.objects().add_item(pos.center(), std::move(drop));
        disturb(pos);
    }

    Host& host_;
    Map& map_;
    const ContentRegistry& registry_;
    std::deque<NodePos> disturbed_;
};

}  // namespace

bool lacks_support(const Map& map, const ContentRegistry& registry, NodePos pos, Node node) {
    if (!registry.traits(node.id).attached) return false;
    const bool mounted = registry.node_def(node.id)->paramtype2 == ParamType2::wallmounted;
    // A param2 that names no side counts as standing on the floor.
    const int side = mounted && node.param2 < side_count ? node.param2 : bottom_side;
    const ContentId support = map.content(pos + side_steps[side]);
    return support != ContentId::ignore && !registry.traits(support).walkable;  // what is not loaded may be a wall
}

void collapse_around(Host& host, const ContentRegistry& registry, NodePos pos) {
    if (in_world(pos)) Collapse(host, registry).run(pos);
}

}  // namespace orvane::engine
