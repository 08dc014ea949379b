/*
 * Registers the empty bucket and, for each liquid with an item name, a full one, and moves liquid
 * between the map and the item. Filling looks the pointed node up in `liquids`, removes it and
 * stores its fullness as metadata; pouring reads that number back and lets poured_node choose the
 * node to set. Both ask refuses about protection before they change the map. The liquid_finite
 * setting decides whether levels count or a bucket simply moves sources.
 */
#include "bucket/bucket.h"

#include <functional>

#include "default/placing.h"

namespace orvane::bucket {
namespace {

constexpr char empty_bucket[] = "bucket:bucket_empty";
constexpr int endless_fullness = 128;  // from here on it pours a source, also where liquids are finite

// Metadata that no param2 could have given counts as none.
int fullness_of(const ItemStack& bucket) {
    const int fullness = parse_int(bucket.metadata).value_or(LIQUID_MAX);
    // The range check lets poured_node narrow the number to a byte without loss: 300 becomes 8
    // here, where a cast would make it 44.
    return fullness >= 0 && fullness <= 255 ? fullness : LIQUID_MAX;
}

}  // namespace

ModInfo mod_info() {
    return {.name = std::string(Bucket::mod_name),
            .depends = {"default"},
            .settings = {"liquid_finite"},
            .load = construct_mod<Bucket>};
}

Bucket::Bucket(Host& host) : host_(host), registry_(host.registry()), map_(host.map()) {
    // The callbacks are bound to this object, so it must stay at its address for as long as the
    // registry may call them.
    registry_.register_craftitem({.name = empty_bucket,
                                  .description = "Empty Bucket",
                                  .inventory_image = "bucket.png",
                                  .stack_max = 1,
                                  .liquids_pointable = true,
                                  .on_use = std::bind_front(&Bucket::fill, this)});
    register_liquid({.source = "default:water_source",
                     .flowing = "default:water_flowing",
                     .itemname = "bucket:bucket_water",
                     .inventory_image = "bucket_water.png",
                     .name = "Water Bucket"});
    register_liquid({.source = "default:lava_source",
                     .flowing = "default:lava_flowing",
                     .itemname = "bucket:bucket_lava",
                     .inventory_image = "bucket_lava.png",
                     .name = "Lava Bucket"});

    registry_.register_alias("bucket", empty_bucket);
    registry_.register_alias("bucket_water", "bucket:bucket_water");
    registry_.register_alias("bucket_lava", "bucket:bucket_lava");

    const std::string steel = "default:steel_ingot";
    registry_.register_craft(ShapedRecipe{.output = empty_bucket, .rows = {{steel, "", steel}, {"", steel, ""}}});
    // The replacement gives the empty bucket back once the lava has been burnt.
    registry_.register_craft(FuelRecipe{.input = "bucket:bucket_lava", .burntime = 60, .replacement = empty_bucket});
}

void Bucket::register_liquid(const LiquidDef& liquid) {
    // Both node names get the full definition, so fill finds it whichever of the two is pointed
    // at. Registering a name again replaces its entry.
    liquids[liquid.source] = liquids[liquid.flowing] = liquid;
    if (!liquid.itemname) return;
    // bind_front stores a copy of the liquid, so the caller's LiquidDef need not outlive this
    // call.
    registry_.register_craftitem({.name = *liquid.itemname,
                                  .description = liquid.name,
                                  .inventory_image = liquid.inventory_image,
                                  .groups = {{"not_in_creative_inventory", 1}},
                                  .stack_max = 1,
                                  .liquids_pointable = true,
                                  .on_place = std::bind_front(&Bucket::pour, this, liquid)});
}

void Bucket::fill(ItemStack& bucket, const Player& user, const PointedThing& pointed) {
    if (!pointed.is_node()) return;
    const Node node = map_.get_node(pointed.under);
    const auto found = liquids.find(registry_.content_name(node.id));
    if (found == liquids.end()) return;

    const auto& [node_name, liquid] = *found;
    const bool is_source = node_name == liquid.source;
    // Flowing liquid can be taken only where liquids are finite; elsewhere a bucket needs a
    // source.
    if (!liquid.itemname || !(is_source || liquids_are_finite())) return;
    // This comes last of the checks because refuses logs and records a violation, which should
    // happen only for a node that could otherwise be taken.
    if (refuses(pointed.under, user, str("take ", node_name))) return;

    map_.remove_node(pointed.under);
    // Replacing the whole stack loses no buckets, since stack_max is 1. The metadata has to be set
    // afterwards, on the new stack.
    bucket = ItemStack(*liquid.itemname, 1);
    bucket.metadata = str(is_source ? LIQUID_MAX : node.param2);
}

void Bucket::pour(const LiquidDef& liquid, ItemStack& bucket, const Player& user, const PointedThing& pointed) {
    if (!pointed.is_node()) return;
    // A click may be meant for the pointed node itself, which is asked first; sneaking skips that
    // and pours.
    if (!user.controls().sneak && default_::pass_click_on(host_, pointed.under, user, bucket)) return;

    // A node that can be built over is replaced itself, otherwise the liquid goes to the neighbour
    // in front of the pointed face. That neighbour may be occupied too, hence the second test.
    const NodePos target = default_::is_buildable_to(host_, pointed.under) ? pointed.under : pointed.above;
    if (!default_::is_buildable_to(host_, target) || refuses(target, user, str("place ", liquid.source))) return;
    map_.set_node(target, poured_node(liquid, fullness_of(bucket), map_.get_node(target)));
    bucket = empty_bucket;
}

Node Bucket::poured_node(const LiquidDef& liquid, int fullness, Node present) const {
    const ContentId source = registry_.content_id(liquid.source);
    const ContentId flowing = registry_.content_id(liquid.flowing);
    // Here the fullness is kept as the source's param2 and nothing is added up.
    if (fullness >= endless_fullness || !liquids_are_finite()) return {source, static_cast<std::uint8_t>(fullness)};

    // Finite liquid adds to what is there: 3 poured on a flowing 4 gives a flowing 7, while 3 on 6
    // makes 9 and so a source of 8. The excess is lost, as is anything poured into a source.
    if (present.id == flowing) fullness += present.param2;
    if (present.id == source || fullness >= LIQUID_MAX) return {source, LIQUID_MAX};
    return {flowing, static_cast<std::uint8_t>(fullness)};
}

// True means that the caller must stop. It is more than a query: a refusal is logged and recorded
// as a violation, with "A mod" in the log for a user without a name.
bool Bucket::refuses(NodePos pos, const Player& user, std::string_view action) {
    const std::string name = user.name();
    if (!host_.interaction().is_protected(pos, name)) return false;
    host_.log(LogLevel::action, str(name.empty() ? "A mod" : name, " tried to ", action, " at protected position ", pos,
                                    " with a bucket"));
    host_.interaction().record_protection_violation(pos, name);
    return true;
}

}  // namespace orvane::bucket
