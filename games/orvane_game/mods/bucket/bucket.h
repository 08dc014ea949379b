// Buckets take up a liquid node and pour it out elsewhere. A full one keeps its fullness in the item's metadata.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace orvane::bucket {

// The levels of a finite liquid, and the fullness of a bucket filled from a source.
inline constexpr int LIQUID_MAX = 8;

struct LiquidDef {
    std::string source, flowing;
    std::optional<std::string> itemname;  // the full bucket; without one the liquid cannot be taken
    std::string inventory_image;
    std::string name;  // the full bucket's description
};

ModInfo mod_info();

class Bucket : public Mod {
public:
    static constexpr std::string_view mod_name = "bucket";

    explicit Bucket(Host&);

    void register_liquid(const LiquidDef&);

    // Under the names of both the source and the flowing node.
    std::map<std::string, LiquidDef, std::less<>> liquids;

private:
    void fill(ItemStack&, const Player&, const PointedThing&);
    void pour(const LiquidDef&, ItemStack&, const Player&, const PointedThing&);
    Node poured_node(const LiquidDef&, int fullness, Node present) const;
    bool refuses(NodePos, const Player&, std::string_view action);
    bool liquids_are_finite() const { return host_.setting_is_true("liquid_finite"); }

    Host& host_;
    Registry& registry_;
    Map& map_;
};

}  // namespace orvane::bucket
