// Ground that can be tilled, and how it turns wet and dry.
#include "farming/farming.h"

namespace orvane::farming {
namespace {

constexpr int water_reach = 3;

// What sets one kind of ground apart. The tilled forms get fertility as a group of its own, and
// germinate compares it with what a seed asks for.
struct Ground {
    std::string base, dry, wet;
    std::string description, wet_description;
    std::string texture;  // that of the tilled top, and the stem of the wet ones
    std::string side_texture;
    Groups groups;
    std::string fertility;
    std::string dry_drop;
    NodeSounds sounds;
};

const Ground dirt{
    .base = "default:dirt",
    .dry = "farming:soil",
    .wet = "farming:soil_wet",
    .description = "Soil",
    .wet_description = "Wet Soil",
    .texture = "farming_soil",
    .side_texture = "default_dirt.png",
    .groups = {{"crumbly", 3}},
    .fertility = "grassland",
    .dry_drop = "default:dirt",
    .sounds = default_::node_sound_dirt_defaults(),
};

// Dry desert soil drops itself when dug, whereas dry dirt soil drops plain dirt. The wet form of
// either drops its base.
const Ground sand{
    .base = "default:desert_sand",
    .dry = "farming:desert_sand_soil",
    .wet = "farming:desert_sand_soil_wet",
    .description = "Desert Sand",
    .wet_description = "Desert Sand",
    .texture = "farming_desert_sand_soil",
    .side_texture = "default_desert_sand.png",
    .groups = {{"crumbly", 3}, {"falling_node", 1}, {"sand", 1}},
    .fertility = "desert",
    .dry_drop = "farming:desert_sand_soil",
    .sounds = default_::node_sound_sand_defaults(),
};

// Both forms start from the groups of the ground plus its fertility. Dry soil is then rated 2 in
// "soil"; wet soil is rated 3 and also has 1 in "wet". Hoeing, sowing, sprouting and growing all
// test these ratings, so a change here reaches each of them.
Soil register_tilled_forms(Registry& registry, const Ground& ground) {
    const Groups tilled = ground.groups.with("not_in_creative_inventory", 1).with(ground.fertility, 1);
    return {.base = registry.content_id(ground.base),
            .dry = registry.register_node({.name = ground.dry,
                                           .description = ground.description,
                                           .tiles = {ground.texture + ".png", ground.side_texture},
                                           .groups = tilled.with("soil", soil_dry),
                                           .drop = DropTable::of(ground.dry_drop),
                                           .sounds = ground.sounds}),
            .wet = registry.register_node({.name = ground.wet,
                                           .description = ground.wet_description,
                                           .tiles = {ground.texture + "_wet.png", ground.texture + "_wet_side.png"},
                                           .groups = tilled.with("soil", soil_wet).with("wet", 1),
                                           .drop = DropTable::of(ground.base),
                                           .sounds = ground.sounds})};
}

}  // namespace

void Farming::register_soils() {
    const auto make_tillable = [this](std::string_view name, const Ground& ground) {
        // This replaces the node's groups instead of adding to them, so ground.groups must list
        // all that the base should keep, such as "falling_node" for desert sand.
        registry_.override_node(name, [&](NodeDef& def) { def.groups = ground.groups.with("soil", soil_untilled); });
        const ContentId id = registry_.content_id(name);
        soil[id] = {.base = id, .dry = registry_.content_id(ground.dry), .wet = registry_.content_id(ground.wet)};
    };
    // Grass shares the tilled forms of dirt. The entry for those forms names default:dirt as their
    // base, so grass that was tilled and then left alone ends as plain dirt.
    make_tillable("default:dirt_with_grass", dirt);
    for (const Ground& ground : {dirt, sand}) {
        make_tillable(ground.base, ground);
        const Soil forms = register_tilled_forms(registry_, ground);
        // Both tilled ids lead to the same three forms, so update_soil can get from either one to
        // the other or back to the base.
        soil[forms.dry] = soil[forms.wet] = forms;
    }

    registry_.register_abm({.nodenames = {"group:soil", "group:wet"},
                            .interval = 5,
                            .chance = 10,
                            .action = [this](NodePos pos, Node node) { update_soil(pos, node.id); }});
}

void Farming::update_soil(NodePos pos, ContentId id) {
    const auto found = soil.find(id);
    if (found == soil.end() || id == found->second.base) return;  // nearly all ground, and spared the search for water
    const Soil forms = found->second;

    const NodeDef* cover = registry_.node_def(map_.content(pos.above()));
    const bool under_plant = rating(pos.above(), "plant") != 0;
    const bool in_use = under_plant || rating(pos.above(), "seed") != 0;
    // A walkable node on top presses the soil back to its base, unless it is a plant. An unknown
    // node gives no definition and does not count as trodden.
    const bool trodden = cover && cover->walkable && !under_plant;
    const bool watered = map_.has_node_near(pos, water_reach, water_);
    const int wetness = registry_.node_group(id, "wet");

    // At most one change is made in a run, and water is looked at first. Wet soil that loses its
    // water turns dry, and only a later run can turn it into the base, provided no seed or plant
    // is on it. Dry soil under a solid block near water likewise becomes wet first and goes back
    // to its base in a later run.
    if (watered && wetness == 0) {
        map_.set_node(pos, {forms.wet});
    } else if (!watered && wetness == 1) {
        map_.set_node(pos, {forms.dry});
    } else if (trodden || (wetness == 0 && !in_use)) {
        map_.set_node(pos, {forms.base});
    }
}

}  // namespace orvane::farming
