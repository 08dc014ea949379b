#include "default/functions.h"

#include <algorithm>

namespace orvane::default_ {
namespace {

constexpr double apple_tree_chance = 0.3;

// Leaves shed only what they may hide, a sapling; what is in "leafdecay_drop" falls as it is.
void wither(Host& host, NodePos pos, ContentId id) {
    const Registry& registry = host.registry();
    const bool drops_itself = registry.node_group(id, "leafdecay_drop") > 0;
    host.map().remove_node(pos);
    for (const ItemStack& drop : host.interaction().node_drops(id)) {
        if (drops_itself || drop.name != registry.content_name(id)) host.objects().add_item(pos.center(), drop);
    }
    host.map().check_for_falling(pos);
}

void register_growth(Host& host, std::string sapling, Area span, std::function<void(VoxelBuffer&, NodePos)> build) {
    const NodeSet& soil = host.registry().node_set({"group:soil"});
    const auto grow = [&map = host.map(), &soil, span, build](NodePos pos, Node) {
        if (!soil.contains(map.content(pos.below()))) return;
        VoxelBuffer buffer = map.read_voxels({pos + span.min, pos + span.max});
        // At the edge of the loaded map the tree would stay cut for good, so it waits.
        if (std::ranges::count(buffer.data, ContentId::ignore) > 0) return;
        build(buffer, pos);
        map.write_voxels(buffer);
    };
    host.registry().register_abm({.nodenames = {std::move(sapling)}, .interval = 5, .chance = 12, .action = grow});
}

}  // namespace

void dig_up(Host& host, NodePos pos, Node dug, const Player& digger) {
    const auto belongs = [&](NodePos at) {
        return host.map().content(at) == dug.id && !host.interaction().is_protected(at, digger.name());
    };
    int height = 0;
    while (belongs(pos.above(height + 1))) ++height;
    // From the top down, since each dig comes back here: upwards, the calls would nest as deep as the column is tall.
    for (; height > 0; --height) host.interaction().dig(pos.above(height), digger);
}

std::function<void(NodePos, const Player&)> mark_placed_by_player(Host& host) {
    return [&map = host.map()](NodePos pos, const Player& placer) {
        if (!placer) return;
        Node node = map.get_node(pos);
        node.param2 = placed_by_player;
        map.swap_node(pos, node);
    };
}

void register_leaf_decay(Host& host) {
    Registry& registry = host.registry();
    // A trunk may stand where the map is not loaded.
    const NodeSet& trunks = registry.node_set({"group:tree", "ignore"});
    const auto decay = [&host, &registry, &trunks](NodePos pos, Node node) {
        if (node.param2 == placed_by_player) return;
        const int reach = registry.node_group(node.id, "leafdecay");
        if (!host.map().has_node_near(pos, reach, trunks)) wither(host, pos, node.id);
    };
    registry.register_abm({.nodenames = {"group:leafdecay"}, .interval = 5, .chance = 10, .action = decay});
}

void register_sapling_growth(Host& host, const Trees& trees) {
    Random& random = host.random();
    register_growth(host, "default:sapling", Trees::tree_span, [&](VoxelBuffer& buffer, NodePos pos) {
        const bool is_apple_tree = random.chance(apple_tree_chance);
        trees.grow_tree(buffer, pos, is_apple_tree, random.bits());
    });
    register_growth(host, "default:junglesapling", Trees::jungletree_span,
                    [&](VoxelBuffer& buffer, NodePos pos) { trees.grow_jungletree(buffer, pos, random.bits()); });
}

}  // namespace orvane::default_
