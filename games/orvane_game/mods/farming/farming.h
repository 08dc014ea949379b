// Hoes till soil, water wets it, and seeds grow on it step by step.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "default/default.h"
#include "default/patterns.h"
#include "platform/host.h"

namespace orvane::farming {

// The three forms of one kind of ground. In the group "soil" they are rated 1, 2 and 3.
struct Soil {
    ContentId base, dry, wet;
};

inline constexpr int soil_untilled = 1;
inline constexpr int soil_dry = 2;
inline constexpr int soil_wet = 3;

struct HoeDef {
    std::string description = "Hoe";
    std::string inventory_image = "unknown_item.png";
    default_::Rows recipe{{"air", "air", ""}, {"", "group:stick", ""}, {"", "group:stick", ""}};
    int max_uses = 30;
};

struct PlantDef {
    std::string description = "Seed";  // these two are the seed's
    std::string inventory_image = "unknown_item.png";
    std::optional<int> steps;
    int minlight = 1;
    int maxlight = default_::LIGHT_MAX;
    std::vector<std::string> fertility;  // the seed sprouts on soil in one of these groups: "grassland", "desert"
};

struct PlantItems {
    std::string seed, harvest;
};

ModInfo mod_info();

class Farming : public Mod {
public:
    static constexpr std::string_view mod_name = "farming";

    explicit Farming(Host&);

    void register_hoe(std::string_view name, const HoeDef&);

    // For "mod:plant": the seed "mod:seed_plant", the harvest "mod:plant" and the steps from "mod:plant_1" on.
    // Without `steps` nothing is registered.
    std::optional<PlantItems> register_plant(std::string_view name, const PlantDef&);

    // The actions of a hoe that lasts for `uses`, and of the seed node `plantname`. False when they change nothing.
    bool hoe_on_use(ItemStack&, const Player& user, const PointedThing&, int uses);
    bool place_seed(ItemStack&, const Player& placer, const PointedThing&, std::string_view plantname);

    // By node. Ground of the group "soil" that is not listed is neither tilled nor wetted.
    std::map<ContentId, Soil> soil;

private:
    struct Seed {
        std::vector<std::string> fertility;
        ContentId first_step;
    };

    struct Crop {
        std::string group;  // rates its nodes by their step
        std::vector<ContentId> steps;
        int minlight, maxlight;
    };

    void register_soils();
    void register_hoes();
    void update_soil(NodePos, ContentId);

    ContentId register_seed(const std::string& name, const PlantDef&);
    void germinate(NodePos, ContentId seed);
    void grow(NodePos, ContentId step, const Crop&);

    int rating(NodePos pos, std::string_view group) const { return registry_.node_group(map_.content(pos), group); }

    Host& host_;
    Registry& registry_;
    Map& map_;
    const NodeSet& water_;
    std::map<ContentId, Seed> seeds_;
};

}  // namespace orvane::farming
