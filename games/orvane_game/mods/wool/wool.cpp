/*
 * Turns a small colour table into one wool block per row, registered when the load hook in
 * mod_info runs.
 */
#include "wool/wool.h"

#include "default/sounds.h"
#include "platform/host.h"

namespace orvane::wool {
namespace {

struct Colour {
    std::string_view name, adjective;
};

// The name becomes part of ids and the adjective of shown text: the first row gives "wool:white",
// "wool_white.png" and "White Wool".
constexpr Colour colours[] = {{"white", "White"}, {"grey", "Grey"}, {"brown", "Brown"}, {"black", "Black"}};

void register_wool(Host& host) {
    for (const Colour& colour : colours) {
        host.registry().register_node({
            .name = str("wool:", colour.name),
            .description = str(colour.adjective, " Wool"),
            .tiles = {str("wool_", colour.name, ".png")},
            .is_ground_content = false,
            .groups = {{"snappy", 2}, {"flammable", 3}, {"wool", 1}},
            .sounds = default_::node_sound_defaults(),
        });
    }
}

}  // namespace

ModInfo mod_info() {
    return {.name = "wool", .depends = {"default"}, .load = run_mod<register_wool>};
}

}  // namespace orvane::wool
