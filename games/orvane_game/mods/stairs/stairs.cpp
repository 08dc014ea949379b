/*
 * Registers a stair and a slab for each material, along with their recipes and their rules for
 * placing. Both go through register_shape, which fills in what they share and adds an old-style
 * upside-down node under a second name. A block modifier later turns such old nodes into the
 * normal node with an upside-down facing. Slabs have a placer of their own, which joins two of
 * them into a full block.
 */
#include "stairs/stairs.h"

#include <functional>

#include "default/placing.h"
#include "stairs/materials.h"

namespace orvane::stairs {
namespace {

constexpr Box lower_half{-0.5, -0.5, -0.5, 0.5, 0, 0.5};
// The back half of the upper part, which together with lower_half makes the stair.
constexpr Box upper_step{-0.5, 0, 0, 0.5, 0.5, 0.5};
constexpr std::uint8_t upside_down = 20;  // the first such facing

// Standing a node on its head reverses its sense of rotation.
std::uint8_t turned_over(int facing) {
    // Facings 0, 1, 2, 3 become 20, 23, 22, 21. The outer remainder brings the 4 that facing 0
    // yields back to 0.
    return upside_down + (4 - facing % 4) % 4;
}

bool at_underside(const PointedThing& pointed) {
    return pointed.above == pointed.under.below();
}

void place_stair(Host& host, ItemStack& stack, const Player& placer, const PointedThing& pointed) {
    if (!pointed.is_node()) return;
    const std::optional<Vec3> from = placer.position();
    // The stair faces along the line from the player to the place; a placer without a position
    // gets facing 0.
    const int facing = from ? dir_to_facedir(pointed.above.center() - *from) : 0;
    host.interaction().place(stack, placer, pointed, at_underside(pointed) ? turned_over(facing) : facing);
}

struct SlabPlacer {
    Host& host;
    ContentId slab;
    std::string full_block;

    void operator()(ItemStack& stack, const Player& placer, const PointedThing& pointed) const {
        if (!pointed.is_node()) return;
        const Node under = host.map().get_node(pointed.under);
        const bool at_top = pointed.above == pointed.under.above();
        // An upper slab fills the top half of its node, and this is told by its facing alone.
        const bool on_upper_slab = under.id == slab && under.param2 >= upside_down;
        const bool on_lower_slab = under.id == slab && !on_upper_slab;

        // The order matters. The free half of the pointed slab comes first, then a slab that
        // already stands in the place in front, and last the underside of an upper slab.
        if (on_lower_slab && at_top) return merge(pointed.under, stack, placer, pointed);
        if (host.map().content(pointed.above) == slab) return merge(pointed.above, stack, placer, pointed);
        if (on_upper_slab && at_underside(pointed)) return merge(pointed.under, stack, placer, pointed);
        // A slab put against the side of an upper slab hangs too, so that the row continues at one
        // height.
        const bool hangs = at_underside(pointed) || (on_upper_slab && !at_top);
        host.interaction().place(stack, placer, pointed, hangs ? upside_down : 0);
    }

    // The block is placed as any other is, so that protection and creative mode have their say. Placing would put
    // it into a pointed node that may be built over, such as tall grass, and leave the slab's place empty.
    void merge(NodePos pos, ItemStack& slabs, const Player& placer, PointedThing pointed) const {
        // Kept with its facing, to be put back if the block is refused.
        const Node old_slab = host.map().get_node(pos);
        host.map().remove_node(pos);
        pointed.above = pos;
        if (default_::is_buildable_to(host, pointed.under)) pointed.under = pos;
        // Stands in for the slabs with the same count, so the difference afterwards is what
        // placing used up. If 10 become 9, one slab is taken; if 10 remain, none is.
        ItemStack blocks(full_block, slabs.count);
        if (host.interaction().place(blocks, placer, pointed)) {
            slabs.take(slabs.count - blocks.count);
        } else {
            host.map().set_node(pos, old_slab);
        }
    }
};

}  // namespace

ModInfo mod_info() {
    return {.name = std::string(Stairs::mod_name), .depends = {"default"}, .load = construct_mod<Stairs>};
}

Stairs::Stairs(Host& host) : host_(host) {
    for (const Material& material : base_materials()) register_stair_and_slab(material);
    host.registry().register_abm({.nodenames = {"group:slabs_replace"},
                                  .interval = 1,
                                  .action = std::bind_front(&Stairs::convert_old_node, this)});
}

void Stairs::register_stair(const Material& material) {
    const std::string name = "stairs:stair_" + material.subname;
    register_shape({.name = name,
                    .description = material.desc_stair,
                    .node_box = {.boxes = {lower_half, upper_step}},
                    .on_place = std::bind_front(place_stair, std::ref(host_))},
                   material);
    const std::string& r = material.recipeitem;
    // Two mirrored patterns, so that the steps may rise to either side. Six blocks give six
    // stairs.
    host_.registry().register_craft(ShapedRecipe{.output = {name, 6}, .rows = {{r, "", ""}, {r, r, ""}, {r, r, r}}});
    host_.registry().register_craft(ShapedRecipe{.output = {name, 6}, .rows = {{"", "", r}, {"", r, r}, {r, r, r}}});
}

void Stairs::register_slab(const Material& material) {
    const std::string name = "stairs:slab_" + material.subname;
    const std::string& r = material.recipeitem;
    // The placer's id is looked up while the arguments are built, before register_shape registers
    // the node. It relies on the name keeping that id.
    register_shape({.name = name,
                    .description = material.desc_slab,
                    .node_box = {.boxes = {lower_half}},
                    .on_place = SlabPlacer{.host = host_, .slab = host_.registry().content_id(name), .full_block = r}},
                   material);
    // Three blocks give six slabs, in line with two slabs merging into one block.
    host_.registry().register_craft(ShapedRecipe{.output = {name, 6}, .rows = {{r, r, r}}});
}

void Stairs::register_stair_and_slab(const Material& material) {
    register_stair(material);
    register_slab(material);
}

// The definition is a copy; the fields set here replace whatever the caller put in them.
void Stairs::register_shape(NodeDef def, const Material& material) {
    def.drawtype = DrawType::nodebox;
    def.tiles = material.images;
    def.paramtype2 = ParamType2::facedir;
    def.lit = true;
    def.groups = material.groups;
    def.sounds = material.sounds;

    Registry& registry = host_.registry();
    registry.register_node(def);
    const ContentId old = registry.register_node({.name = def.name + "upside_down", .groups = {{"slabs_replace", 1}}});
    // Ties the old id to the normal name, as "stairs:slab_woodupside_down" to "stairs:slab_wood".
    replace_name_[old] = def.name;
}

void Stairs::convert_old_node(NodePos pos, Node node) const {
    const auto found = replace_name_.find(node.id);
    // The modifier selects by group, so a node of that group which was not registered here is left
    // as it is.
    if (found == replace_name_.end()) return;
    host_.map().set_node(pos, {host_.registry().content_id(found->second), turned_over(node.param2)});
}

}  // namespace orvane::stairs
