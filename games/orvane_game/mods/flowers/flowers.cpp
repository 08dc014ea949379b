/*
 * Registers one node for each entry of the flower list and plants them as new land is generated.
 * The constructor collects the node ids and then subscribes to chunk generation. For each chunk
 * the shared scatter routine, steered by the noise settings here, calls back with single columns,
 * and the callback sets a flower where the ground allows it.
 */
#include "flowers/flowers.h"

#include "default/mapgen/scatter.h"
#include "default/nodes/shapes.h"

namespace orvane::flowers {
namespace {

struct Flower {
    std::string_view name, description;
};

// A seed picks by place in this list.
constexpr Flower kinds[] = {
    {"tulip", "Tulip"},
    {"rose", "Rose"},
    {"dandelion_yellow", "Yellow Dandelion"},
    {"dandelion_white", "White Dandelion"},
    {"geranium", "Geranium"},
    {"viola", "Viola"},
};

constexpr default_::Scatter flower_scatter{
    .noise = {.seed_offset = 436, .octaves = 3, .persistence = 0.6, .scale = 100},
    .density = default_::meadow_density,
    .seed_offset = 456,
};

NodeDef flower_node(const Flower& flower) {
    return default_::tuft({.name = str("flowers:", flower.name),
                           .description = std::string(flower.description),
                           .tiles = {str("flowers_", flower.name, ".png")},
                           .groups = {{"snappy", 3}, {"flammable", 3}, {"flora", 1}, {"attached_node", 1}}});
}

class Flowers : public Mod {
public:
    explicit Flowers(Host& host) : host_(host), grass_(host.registry().content_id("default:dirt_with_grass")) {
        // The ids keep the order of the list, which is what ties a random pick to a flower.
        for (const Flower& flower : kinds) flowers_.push_back(host.registry().register_node(flower_node(flower)));
        host.events().on_generated([this](const Area& chunk, std::uint64_t seed) {
            default_::scatter(host_.map(), chunk, seed, flower_scatter, std::bind_front(&Flowers::try_flower, this));
        });
    }

private:
    void try_flower(int x, int z, Random& random) const {
        const auto spot = default_::find_planting_spot(host_, x, z);
        // A column without a planting spot stays empty, and so does one whose spot lies on
        // anything but grass. The random number is drawn only when a flower is really set.
        if (spot && host_.map().content(spot->below()) == grass_) host_.map().set_node(*spot, {random.pick(flowers_)});
    }

    Host& host_;
    ContentId grass_;
    std::vector<ContentId> flowers_;
};

}  // namespace

ModInfo mod_info() {
    return {.name = "flowers", .depends = {"default"}, .load = construct_mod<Flowers>};
}

}  // namespace orvane::flowers
