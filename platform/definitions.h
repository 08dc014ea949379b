// What a mod registers. Every field has the commonest value as its default, so a definition names only what differs.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/form.h"
#include "platform/node.h"
#include "platform/player.h"

namespace orvane {

struct PointedThing {
    enum class Type { nothing, node, object };

    Type type = Type::nothing;
    NodePos under;  // the node pointed at
    NodePos above;  // the position in front of the pointed face
    Object object;

    bool is_node() const { return type == Type::node; }
};

// Placing or using an item. What the action makes of `stack` replaces the wielded item.
using ItemAction = std::function<void(ItemStack& stack, const Player&, const PointedThing&)>;

// The use action of food: one item is eaten for that many hit points.
ItemAction item_eat(double hit_points);

enum class ItemType { node, craft, tool };

// A craft item or a tool. The hand is the tool with the empty name.
struct ItemDef {
    std::string name;
    std::string description;
    std::string inventory_image;
    std::string wield_image;
    Vec3 wield_scale{1, 1, 1};
    Groups groups;
    int stack_max = 99;  // tools never stack
    double range = 4;
    bool liquids_pointable = false;
    std::optional<ToolCapabilities> tool_capabilities;
    ItemAction on_place;  // instead of Interaction::place()
    ItemAction on_use;
    ItemType type = ItemType::craft;  // set by registration
};

struct SoundSpec {
    std::string name;
    double gain = 1;
    double max_hear_distance = 32;
};

struct NodeSounds {
    std::optional<SoundSpec> footstep, dig, dug, place;
};

// The texture of a face.
struct Tile {
    Tile(const char* image) : name(image) {}
    Tile(std::string image, Seconds cycle = 0, bool culled = true)
        : name(std::move(image)), animation_length(cycle), backface_culling(culled) {}

    std::string name;
    Seconds animation_length = 0;  // of square frames stacked vertically; 0 is a still image
    bool backface_culling = true;
};

enum class DrawType {
    normal,
    airlike,
    allfaces_optional,
    plantlike,
    firelike,
    glasslike,
    fencelike,
    raillike,
    signlike,
    torchlike,
    liquid,
    flowingliquid,
    nodebox,
};

// What param2 means. A facing is axis × 4 + rotation; a mounting side is 0 +y, 1 -y, 2 +x, 3 -x, 4 +z, 5 -z.
enum class ParamType2 { none, facedir, wallmounted, flowingliquid };

inline constexpr std::uint8_t mounted_on_floor = 1;

// A node's shape. No boxes stand for the whole node, or for the usual plate of a wall-mounted one.
struct NodeBox {
    enum class Type { fixed, leveled, wallmounted };

    Type type = Type::fixed;
    std::vector<Box> boxes;  // of a wall-mounted node: on the ceiling, on the floor, on a wall
};

enum class LiquidType { none, source, flowing };

struct Liquid {
    LiquidType type = LiquidType::none;
    std::string source, flowing;  // the names of the pair
    int viscosity = 0;
    bool renewable = true;
};

// What digging gives. The entries are tried in order, each with a chance of 1 in `rarity`.
struct DropTable {
    struct Entry {
        ItemStack item;
        int rarity = 1;
    };

    std::optional<int> max_items;  // entries that may succeed
    std::vector<Entry> items;

    static DropTable of(ItemStack item) { return {.items = {{std::move(item)}}}; }
    static DropTable nothing() { return {}; }
};

// Conversions that an engine with older map formats applies.
enum class LegacyFormat { none, mineral, wallmounted, facedir_simple };

struct NodeDef {
    std::string name;
    std::string description;

    DrawType drawtype = DrawType::normal;
    std::vector<Tile> tiles;  // top, bottom, +x, -x, +z, -z; the last one repeats
    std::vector<Tile> special_tiles;
    std::string inventory_image;
    std::string wield_image;
    double visual_scale = 1;
    bool waving = false;
    int alpha = 255;
    std::array<int, 4> post_effect_color{};  // alpha, red, green and blue over the view from inside
    NodeBox node_box;                        // also what objects collide with, when drawn as boxes
    NodeBox selection_box;
    int leveled = 0;

    ParamType2 paramtype2 = ParamType2::none;
    bool rotate_on_place = false;  // its top turns away from the face it is placed against, as a log's does

    bool lit = false;                  // light spreads into it
    bool sunlight_propagates = false;  // direct sun goes down through it undiminished
    int light_source = 0;

    bool walkable = true;
    bool pointable = true;
    bool diggable = true;
    bool climbable = false;
    bool buildable_to = false;
    bool is_ground_content = true;
    Liquid liquid;
    int drowning = 0;
    double damage_per_second = 0;
    std::string freezemelt;  // the node it freezes or melts to
    LegacyFormat legacy = LegacyFormat::none;

    Groups groups;
    std::optional<DropTable> drop;  // itself without one
    NodeSounds sounds;
    int stack_max = 99;

    ItemAction on_place;
    ItemAction on_use;
    std::function<void(NodePos)> on_construct;
    std::function<void(NodePos, const Player& placer)> after_place_node;
    std::function<bool(NodePos, const Player& digger)> can_dig;
    std::function<void(NodePos, Node dug, const Player& digger)> after_dig_node;
    std::function<void(NodePos, Node, const Player&)> on_punch;
    std::function<void(NodePos, Node, const Player&, ItemStack& wielded)> on_rightclick;
    std::function<void(NodePos, const FormFields&, const Player& sender)> on_receive_fields;
    InventoryRules inventory_rules;
};

// In recipes an input is an item name or "group:NAME", and "" is an empty cell.
struct ShapedRecipe {
    ItemStack output;
    std::vector<std::vector<std::string>> rows;
};

struct ShapelessRecipe {
    ItemStack output;
    std::vector<std::string> inputs;
};

// Two worn tools of a kind make one, with this fraction of a tool's life added to its wear.
struct ToolRepairRecipe {
    double additional_wear = 0;
};

struct CookingRecipe {
    ItemStack output;
    std::string input;
    Seconds cooktime = 3;
};

struct FuelRecipe {
    std::string input;
    Seconds burntime = 1;
    ItemStack replacement;  // what is left in its place
};

using Recipe = std::variant<ShapedRecipe, ShapelessRecipe, ToolRepairRecipe, CookingRecipe, FuelRecipe>;

// Clusters scattered through a host node when a chunk is generated.
struct OreDef {
    std::string ore;
    std::string wherein;
    int clust_scarcity = 1;  // about one cluster in this many nodes
    int clust_num_ores = 1;
    int clust_size = 1;  // the edge of a cluster's cube
    int height_min = -world_limit;
    int height_max = world_limit;
    bool absheight = false;  // also in the same band mirrored at y = 0
    std::uint8_t ore_param2 = 0;
};

// A periodic node action: every `interval`, each loaded node of these kinds has a chance of 1 in `chance`.
struct AbmDef {
    std::vector<std::string> nodenames;  // names or "group:NAME"
    std::vector<std::string> neighbors;  // if given, one of the 26 nodes around must be among them
    Seconds interval = 1;
    int chance = 1;
    std::function<void(NodePos, Node)> action;
};

struct PrivilegeDef {
    std::string name;
    std::string description;
};

struct ChatCommandDef {
    std::string name;
    std::string params;
    std::string description;
    std::vector<std::string> privs;
    std::function<void(const Player& caller, std::string_view param)> func;
};

}  // namespace orvane
