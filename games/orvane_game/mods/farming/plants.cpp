// A plant's life, from the seed to its last step. The name of its node is all its state.
#include <algorithm>
#include <utility>

#include "default/nodes/shapes.h"
#include "default/placing.h"
#include "farming/farming.h"

namespace orvane::farming {
namespace {

// The two halves of "mod:plant".
struct PlantName {
    // Both are views into the name given to register_plant, so a PlantName must not outlive that
    // call. What the handlers keep is copied into strings first.
    std::string_view mod, plant;

    // For "farming:wheat" this gives "farming:seed_wheat", and step(3) gives "farming:wheat_3".
    std::string seed() const { return str(mod, ":seed_", plant); }
    std::string harvest() const { return str(mod, ":", plant); }
    std::string step(int number) const { return str(mod, ":", plant, "_", number); }
};

// Changes only a first letter from a to z: "wheat" becomes "Wheat", and an empty word stays empty.
std::string capitalized(std::string_view word) {
    std::string text(word);
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] += 'A' - 'a';
    return text;
}

// The yield grows up to the eighth step, and stays at that for a plant that has more.
DropTable step_drops(const PlantName& name, int step) {
    // Step 1 has a rarity of 8, so harvest and seed each come one time in 8, and a second of each
    // one time in 16. At step 8 the rarity is 1: one of each is certain, and a second comes half
    // the time. The lower bound keeps later steps from reaching zero or less.
    const int rarity = std::max(9 - step, 1);
    return {
        .items = {
            {name.harvest(), rarity}, {name.harvest(), 2 * rarity}, {name.seed(), rarity}, {name.seed(), 2 * rarity}}};
}

// The step number is stored as the node's rating in a group named after the plant, so
// "farming:wheat_3" has 3 in "wheat". The timed action finds its nodes by that group, and grow
// reads the step back from it.
NodeDef step_node(const PlantName& name, int step) {
    const Groups groups{
        {"snappy", 3}, {"flammable", 2}, {"plant", 1}, {"not_in_creative_inventory", 1}, {"attached_node", 1}};
    return {.name = name.step(step),
            .drawtype = DrawType::plantlike,
            .tiles = {str(name.mod, "_", name.plant, "_", step, ".png")},
            .waving = true,
            .selection_box = {.boxes = {default_::low_box}},
            .lit = true,
            .walkable = false,
            .buildable_to = true,
            .groups = groups.with(name.plant, step),
            .drop = step_drops(name, step),
            .sounds = default_::node_sound_leaves_defaults()};
}

// The neighbour condition asks for soil next to the node but not on which side, so germinate and
// grow check the ground below for themselves.
AbmDef plant_action(std::string_view group, std::function<void(NodePos, Node)> action) {
    return {.nodenames = {str("group:", group)},
            .neighbors = {"group:soil"},
            .interval = 90,
            .chance = 2,
            .action = std::move(action)};
}

}  // namespace

std::optional<PlantItems> Farming::register_plant(std::string_view full_name, const PlantDef& def) {
    if (!def.steps) return std::nullopt;
    const std::size_t colon = full_name.find(':');
    check(colon != std::string_view::npos, "a plant is named \"mod:plant\"");
    const PlantName name{full_name.substr(0, colon), full_name.substr(colon + 1)};

    // The id of the first step is asked for before the loop below registers that node, so
    // content_id has to accept a name that has no node yet.
    seeds_[register_seed(name.seed(), def)] = {def.fertility, registry_.content_id(name.step(1))};

    // Of every seed, not of this plant's alone: the more kinds there are, the sooner all of them sprout.
    registry_.register_abm(plant_action("seed", [this](NodePos pos, Node node) { germinate(pos, node.id); }));

    registry_.register_craftitem({.name = name.harvest(),
                                  .description = capitalized(name.plant),
                                  .inventory_image = str(name.mod, "_", name.plant, ".png")});

    // The steps must all be in place before the lambda below copies the crop; a step added later
    // would not reach grow. Step 1 sits at index 0.
    Crop crop{.group = std::string(name.plant), .minlight = def.minlight, .maxlight = def.maxlight};
    for (int step = 1; step <= *def.steps; ++step) crop.steps.push_back(registry_.register_node(step_node(name, step)));
    registry_.register_abm(
        plant_action(name.plant, [this, crop](NodePos pos, Node node) { grow(pos, node.id, crop); }));

    return PlantItems{.seed = name.seed(), .harvest = name.harvest()};
}

ContentId Farming::register_seed(const std::string& name, const PlantDef& def) {
    Groups groups{{"seed", 1}, {"snappy", 3}, {"attached_node", 1}};
    for (const std::string& group : def.fertility) groups = groups.with(group, 1);
    // The name is captured by value because the handler runs long after this call has returned.
    const auto sow = [this, name](ItemStack& seeds, const Player& placer, const PointedThing& pointed) {
        place_seed(seeds, placer, pointed, name);
    };
    return registry_.register_node({.name = name,
                                    .description = def.description,
                                    .drawtype = DrawType::signlike,
                                    .tiles = {def.inventory_image},
                                    .inventory_image = def.inventory_image,
                                    .wield_image = def.inventory_image,
                                    .selection_box = {.boxes = {default_::low_box}},
                                    .paramtype2 = ParamType2::wallmounted,
                                    .lit = true,
                                    .sunlight_propagates = true,
                                    .walkable = false,
                                    .groups = groups,
                                    .on_place = sow});
}

bool Farming::place_seed(ItemStack& seeds, const Player&, const PointedThing& pointed, std::string_view plantname) {
    // The two "above" differ: pointed.above is the node in front of the face pointed at,
    // under.above() the one overhead. They agree only when the top face is pointed at, so nothing
    // is sown against the side of a block.
    if (!pointed.is_node() || pointed.above != pointed.under.above()) return false;
    // Dry soil is enough for sowing, although the seed then waits for wet soil before it sprouts.
    if (!default_::is_buildable_to(host_, pointed.above) || rating(pointed.under, "soil") < soil_dry) return false;

    // The seed is used up only after the node is set, and the early returns above leave the stack
    // untouched.
    map_.set_node(pointed.above, {registry_.content_id(plantname), mounted_on_floor});
    default_::use_up(host_, seeds);
    return true;
}

// Replaces a seed with the first step of its plant once the soil below is wet and fertile for it.
// The action runs for the whole group "seed", so a node of that group that register_plant did not
// record is passed over.
void Farming::germinate(NodePos pos, ContentId seed) {
    const auto found = seeds_.find(seed);
    if (found == seeds_.end() || rating(pos.below(), "wet") == 0) return;
    const auto is_offered = [&](const std::string& group) {
        // Only these two names count, and a plant that lists neither stays a seed. A wheat seed on
        // wet desert soil also stays one, as that soil has no rating in "grassland".
        return (group == "grassland" || group == "desert") && rating(pos.below(), group) != 0;
    };
    if (std::ranges::any_of(found->second.fertility, is_offered)) map_.set_node(pos, {found->second.first_step});
}

void Farming::grow(NodePos pos, ContentId step, const Crop& crop) {
    const int steps_taken = registry_.node_group(step, crop.group);
    // A rating of 0 means the node is no step of this crop, and a rating equal to the number of
    // steps means it is fully grown. Either would be wrong for the index below.
    if (steps_taken < 1 || steps_taken >= std::ssize(crop.steps) || rating(pos.below(), "soil") < soil_wet) return;
    const std::optional<int> light = map_.light(pos);
    // The rating counts from 1 and the vector from 0, so the rating is itself the index of the
    // next step: wheat at step 3 takes steps[3], which is step 4. Both light limits are inclusive,
    // and a node whose light is not known does not grow.
    if (light && *light >= crop.minlight && *light <= crop.maxlight) map_.set_node(pos, {crop.steps[steps_taken]});
}

}  // namespace orvane::farming
