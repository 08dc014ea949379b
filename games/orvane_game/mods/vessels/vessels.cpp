/*
 * Adds one craft item and its recipe to the host's registry when the mod's load hook runs.
 */
#include "vessels/vessels.h"

#include "platform/host.h"

namespace orvane::vessels {
namespace {

void register_vessels(Host& host) {
    const std::string glass = "default:glass";
    host.registry().register_craftitem({.name = "vessels:drinking_glass",
                                        .description = "Drinking Glass",
                                        .inventory_image = "vessels_drinking_glass.png"});
    // Two glass on top and one below in the middle, three in all, give 4 drinking glasses.
    host.registry().register_craft(
        ShapedRecipe{.output = "vessels:drinking_glass 4", .rows = {{glass, "", glass}, {"", glass, ""}}});
}

}  // namespace

ModInfo mod_info() {
    return {.name = "vessels", .depends = {"default"}, .load = run_mod<register_vessels>};
}

}  // namespace orvane::vessels
