/*
 * Builds the source and flowing nodes of water and lava. Traits that both nodes of a substance
 * share stand in one NodeDef each, and the phases table adds what differs. liquid_node copies the
 * traits, fills in the phase and derives names and textures from the substance, and
 * register_liquids runs it over the table.
 */
#include "default/default.h"
#include "default/nodes/nodes.h"
#include "default/nodes/shapes.h"

namespace orvane::default_ {
namespace {

// Incomplete on purpose: name, tiles and draw type come from liquid_node.
const NodeDef water{
    .alpha = WATER_ALPHA,
    .post_effect_color = {64, 100, 100, 200},
    .liquid = {.viscosity = WATER_VISC},
    .groups = {{"water", 3}, {"liquid", 3}, {"puts_out_fire", 1}, {"freezes", 1}},
};

const NodeDef lava{
    .post_effect_color = {192, 255, 64, 0},
    .light_source = LIGHT_MAX - 1,
    .liquid = {.viscosity = LAVA_VISC, .renewable = false},
    .damage_per_second = 8,
    .groups = {{"lava", 3}, {"liquid", 2}, {"hot", 3}, {"igniter", 1}},
};

// One of the two nodes of a substance.
struct Phase {
    std::string_view substance;
    // Refers to one of the constants above, which live as long as the program, so the table can
    // hold it safely.
    const NodeDef& traits;
    LiquidType type;
    std::string description;
    Seconds cycle;  // of its animation
    std::string freezes_to;
    bool melt_around = false;
};

const Phase phases[] = {
    {.substance = "water",
     .traits = water,
     .type = LiquidType::source,
     .description = "Water Source",
     .cycle = 2.0,
     .freezes_to = "default:ice"},
    {.substance = "water",
     .traits = water,
     .type = LiquidType::flowing,
     .description = "Flowing Water",
     .cycle = 0.8,
     .freezes_to = "default:snow",
     .melt_around = true},
    {.substance = "lava", .traits = lava, .type = LiquidType::source, .description = "Lava Source", .cycle = 3.0},
    {.substance = "lava", .traits = lava, .type = LiquidType::flowing, .description = "Flowing Lava", .cycle = 3.3},
};

NodeDef liquid_node(const Phase& phase) {
    // For water, an empty part gives "default_water.png" and "_source_animated" gives
    // "default_water_source_animated.png".
    const auto texture = [&](std::string_view part) { return str("default_", phase.substance, part, ".png"); };
    NodeDef def = phase.traits;
    def.description = phase.description;
    def.inventory_image = cube_image(texture(""));
    def.lit = def.buildable_to = true;
    def.walkable = def.pointable = def.diggable = false;
    def.liquid.type = phase.type;
    // Both nodes carry both names, so that each leads to its counterpart.
    def.liquid.source = str("default:", phase.substance, "_source");
    def.liquid.flowing = str("default:", phase.substance, "_flowing");
    def.drowning = 1;
    def.freezemelt = phase.freezes_to;
    def.drop = DropTable::nothing();
    // The groups are replaced in the copy, so the shared traits, and with them the water source,
    // don't gain this one.
    if (phase.melt_around) def.groups = def.groups.with("melt_around", 1);

    if (phase.type == LiquidType::source) {
        const std::string animated = texture("_source_animated");
        def.name = def.liquid.source;
        def.drawtype = DrawType::liquid;
        def.tiles = {Tile(animated, phase.cycle)};
        def.special_tiles = {Tile(animated, phase.cycle, false)};
    } else {
        const std::string animated = texture("_flowing_animated");
        def.name = def.liquid.flowing;
        def.drawtype = DrawType::flowingliquid;
        def.tiles = {texture("")};
        def.special_tiles = {Tile(animated, phase.cycle, false), Tile(animated, phase.cycle)};
        def.paramtype2 = ParamType2::flowingliquid;
        // Keeps the flowing node out of the creative inventory, where the source alone stands for
        // the substance.
        def.groups = def.groups.with("not_in_creative_inventory", 1);
    }
    return def;
}

}  // namespace

void register_liquids(Registry& registry) {
    for (const Phase& phase : phases) registry.register_node(liquid_node(phase));
}

}  // namespace orvane::default_
