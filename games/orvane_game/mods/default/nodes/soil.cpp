/*
 * Defines the loose ground nodes, snow and ice, and keeps the cover of dirt in step with what lies
 * above it. The plain nodes come from a table; the snow layer is built by a function because its
 * construction callback needs a GroundCover. Two periodic actions turn dirt into a covered form
 * and grass back into dirt, and both judge the node above by the same test of openness.
 */
#include "default/nodes/nodes.h"
#include "default/sounds.h"

namespace orvane::default_ {
namespace {

// Compared with the light in the cell above the dirt, not in the dirt itself: 13 is enough, 12 is
// not.
constexpr int light_for_grass = 13;

// Objects at namespace scope are initialised in the order they are written here, so these groups
// and the sounds below have to stay above the table that copies them.
const Groups soil_groups{{"crumbly", 3}, {"soil", 1}};
const Groups sand_groups{{"crumbly", 3}, {"falling_node", 1}, {"sand", 1}};

const SoundSpec grass_step{"default_grass_footstep", 0.25};
const SoundSpec snow_step{"default_snow_footstep", 0.25};
// Digging and placing keep the sounds of dirt. The finished dig reuses the footstep's sound at
// gain 0.75 instead of 0.25.
const NodeSounds snow_sounds =
    node_sound_dirt_defaults({.footstep = snow_step, .dug = SoundSpec{snow_step.name, 0.75}});

// The covered kinds of dirt drop plain dirt, so the cover is lost on digging, and clay drops four
// lumps. Entries without a drop table leave that field at its default. The snow layer is not
// listed, so a change meant for all snow has to be made in snow() as well.
const NodeDef soils[] = {
    {.name = "default:dirt",
     .description = "Dirt",
     .tiles = {"default_dirt.png"},
     .groups = soil_groups,
     .sounds = node_sound_dirt_defaults()},
    {.name = "default:dirt_with_grass",
     .description = "Dirt with Grass",
     .tiles = {"default_grass.png", "default_dirt.png", "default_dirt.png^default_grass_side.png"},
     .groups = soil_groups,
     .drop = DropTable::of("default:dirt"),
     .sounds = node_sound_dirt_defaults({.footstep = grass_step})},
    {.name = "default:dirt_with_grass_footsteps",
     .description = "Dirt with Grass and Footsteps",
     .tiles = {"default_grass_footsteps.png", "default_dirt.png", "default_dirt.png^default_grass_side.png"},
     .groups = soil_groups.with("not_in_creative_inventory", 1),
     .drop = DropTable::of("default:dirt"),
     .sounds = node_sound_dirt_defaults({.footstep = grass_step})},
    {.name = "default:dirt_with_snow",
     .description = "Dirt with Snow",
     .tiles = {"default_snow.png", "default_dirt.png", "default_dirt.png^default_snow_side.png"},
     .groups = {{"crumbly", 3}},
     .drop = DropTable::of("default:dirt"),
     .sounds = node_sound_dirt_defaults({.footstep = snow_step})},
    {.name = "default:sand",
     .description = "Sand",
     .tiles = {"default_sand.png"},
     .groups = sand_groups,
     .sounds = node_sound_sand_defaults()},
    {.name = "default:desert_sand",
     .description = "Desert Sand",
     .tiles = {"default_desert_sand.png"},
     .groups = sand_groups,
     .sounds = node_sound_sand_defaults()},
    {.name = "default:gravel",
     .description = "Gravel",
     .tiles = {"default_gravel.png"},
     .groups = {{"crumbly", 2}, {"falling_node", 1}},
     .sounds = node_sound_dirt_defaults(
         {.footstep = SoundSpec{"default_gravel_footstep", 0.5}, .dug = SoundSpec{"default_gravel_footstep", 1.0}})},
    {.name = "default:clay",
     .description = "Clay",
     .tiles = {"default_clay.png"},
     .groups = {{"crumbly", 3}},
     .drop = DropTable::of("default:clay_lump 4"),
     .sounds = node_sound_dirt_defaults()},
    {.name = "default:snowblock",
     .description = "Snow Block",
     .tiles = {"default_snow.png"},
     .freezemelt = "default:water_source",
     .groups = {{"crumbly", 3}, {"melts", 1}},
     .sounds = snow_sounds},
    {.name = "default:ice",
     .description = "Ice",
     .tiles = {"default_ice.png"},
     .lit = true,
     .freezemelt = "default:water_source",
     .groups = {{"cracky", 3}, {"melts", 1}},
     .sounds = node_sound_glass_defaults()},
};

// Dirt takes on the cover that suits what lies on it.
class GroundCover {
public:
    // Looks the ids up once, so the periodic actions compare ids and need no search by name on
    // each run.
    explicit GroundCover(Host& host)
        : map_(host.map()),
          registry_(host.registry()),
          dirt_(registry_.content_id("default:dirt")),
          with_grass_(registry_.content_id("default:dirt_with_grass")),
          with_snow_(registry_.content_id("default:dirt_with_snow")),
          snow_(registry_.content_id("default:snow")) {}

    // The node above must be registered, open and lit to at least 13; light that cannot be read
    // counts as 0 and stops the growth. A snow layer passes the openness test because its
    // definition sets lit, which is how the snowy form can be chosen here at all.
    void grow(NodePos dirt, Node) const {
        const ContentId above = map_.content(dirt.above());
        const NodeDef* def = registry_.node_def(above);
        if (!def || !is_open(*def) || map_.light(dirt.above()).value_or(0) < light_for_grass) return;
        map_.set_node(dirt, {above == snow_ ? with_snow_ : with_grass_});
    }

    // Light plays no part here: grass in the dark survives as long as the node above is open. A
    // cell that is not loaded says nothing about what covers the grass, so ignore is ruled out and
    // the grass stays until the cell can be read.
    void die_back(NodePos grass, Node) const {
        const ContentId above = map_.content(grass.above());
        const NodeDef* def = registry_.node_def(above);
        if (above != ContentId::ignore && def && !is_open(*def)) map_.set_node(grass, {dirt_});
    }

    // Runs when a snow layer is constructed and changes grass at once. Plain dirt under new snow
    // is left for grow to pick up later.
    void whiten_below(NodePos snow) const {
        if (map_.content(snow.below()) == with_grass_) map_.set_node(snow.below(), {with_snow_});
    }

private:
    // Either way of letting light through will do, but a liquid is refused even if it is clear, so
    // grass under water dies back. Ice sets lit and is no liquid, so grass can live under it.
    static bool is_open(const NodeDef& def) {
        return (def.sunlight_propagates || def.lit) && def.liquid.type == LiquidType::none;
    }

    // Being references, these make a copy of the object cheap, but the host's map and registry
    // must outlive the callbacks that hold such copies.
    Map& map_;
    Registry& registry_;
    ContentId dirt_, with_grass_, with_snow_, snow_;
};

// The box is 2/16 of a node high, from -0.5 to -0.375. Unlike the snow block and ice, which name a
// water source in freezemelt, this thin layer names flowing water.
NodeDef snow(const GroundCover& cover) {
    return {.name = "default:snow",
            .description = "Snow",
            .drawtype = DrawType::nodebox,
            .tiles = {"default_snow.png"},
            .inventory_image = "default_snowball.png",
            .wield_image = "default_snowball.png",
            .node_box = {.type = NodeBox::Type::leveled, .boxes = {{-0.5, -0.5, -0.5, 0.5, -0.5 + 2.0 / 16, 0.5}}},
            .leveled = 7,
            .lit = true,
            .buildable_to = true,
            .freezemelt = "default:water_flowing",
            .groups = {{"crumbly", 3}, {"falling_node", 1}, {"melts", 1}, {"float", 1}},
            .sounds = snow_sounds,
            .on_construct = std::bind_front(&GroundCover::whiten_below, cover)};
}

}  // namespace

void register_soil(Host& host) {
    Registry& registry = host.registry();
    // A local is enough, since std::bind_front stores its own copy of it in each callback.
    const GroundCover cover(host);
    for (const NodeDef& soil : soils) registry.register_node(soil);
    registry.register_node(snow(cover));
    registry.register_alias("snow", "default:snow");
    // With chance read as one in so many, 200 here against 20 below at the same interval makes
    // growth ten times rarer than dying back.
    registry.register_abm({.nodenames = {"default:dirt"},
                           .interval = 2,
                           .chance = 200,
                           .action = std::bind_front(&GroundCover::grow, cover)});
    registry.register_abm({.nodenames = {"default:dirt_with_grass"},
                           .interval = 2,
                           .chance = 20,
                           .action = std::bind_front(&GroundCover::die_back, cover)});
}

}  // namespace orvane::default_
