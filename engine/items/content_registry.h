#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/callback_guard.h"
#include "engine/items/recipe_book.h"
#include "platform/registry.h"

namespace orvane::engine {

// What light, physics and node changes need of a node, small enough to stay in the cache.
// The defaults are those of a node that is not registered: a solid, opaque cube.
struct NodeTraits {
    std::uint8_t light_source = 0;  // below `sunlight`
    bool lit : 1 = false;
    bool sunlight_propagates : 1 = false;
    bool walkable : 1 = true;
    bool has_boxes : 1 = false;  // objects collide with the definition's `node_box`, not with the whole node
    bool buildable_to : 1 = false;
    bool falling : 1 = false;     // in the group "falling_node"
    bool attached : 1 = false;    // in the group "attached_node"
    bool constructs : 1 = false;  // has an `on_construct`
};

// All that the mods have registered. It starts with "air", "ignore" and a hand.
class ContentRegistry final : public Registry {
public:
    // What is registered belongs to the guard's current mod.
    explicit ContentRegistry(const CallbackGuard&);
    ContentRegistry(const ContentRegistry&) = delete;
    ContentRegistry& operator=(const ContentRegistry&) = delete;

    // From here on definitions stay as they are, and registering is a programming error.
    void finish_loading() { loading_ = false; }

    ContentId register_node(NodeDef) override;
    void register_craftitem(ItemDef) override;
    void register_tool(ItemDef) override;
    void register_alias(std::string_view alias, std::string_view name) override;
    void register_craft(Recipe) override;
    void register_entity(EntityDef) override;
    void register_ore(OreDef) override;
    void register_abm(AbmDef) override;
    void register_privilege(PrivilegeDef) override;
    void register_chatcommand(ChatCommandDef) override;
    void override_node(std::string_view name, const std::function<void(NodeDef&)>& change) override;
    void intercept_abms(std::function<void(AbmDef&)> change) override;

    ContentId content_id(std::string_view name) override;
    std::string_view content_name(ContentId) const override;
    const NodeSet& node_set(std::vector<std::string> names) override;
    const NodeDef* node_def(ContentId id) const override {
        return index(id) < contents_.size() ? contents_[index(id)].def : nullptr;
    }
    const ItemDef* item_def(std::string_view name) const override;
    const EntityDef* entity_def(std::string_view name) const override;
    std::vector<std::string> item_names() const override;
    ItemStack normalize(ItemStack) const override;
    CraftResult cooking_result(const ItemStack& input) const override { return recipes_.cook(input); }
    CraftResult fuel_result(const ItemStack& input) const override { return recipes_.burn(input); }

    // Valid for every id, whenever it was given out.
    const NodeTraits& traits(ContentId id) const { return traits_[index(id)]; }

    // The id of the node that an id stands for: another only where its name became an alias after it was given out.
    ContentId meant(ContentId id) const { return index(id) < contents_.size() ? contents_[index(id)].stands_for : id; }

    // The name that an alias stands for in the end; any other name stands for itself.
    std::string_view resolve(std::string_view name) const;

    // Null unless the name is that of a registered node.
    const NodeDef* node_def(std::string_view name) const;

    // The item's own, or else the hand's.
    const ToolCapabilities& tool_capabilities(std::string_view item_name) const;

    // The mod that answers for a definition's callbacks; empty for what is built in or not registered.
    ModName node_owner(ContentId) const;
    ModName item_owner(std::string_view name) const;
    ModName entity_owner(std::string_view name) const;

    // In the order of registration.
    std::span<const Owned<AbmDef>> abms() const { return abms_; }
    std::span<const OreDef> ores() const { return ores_; }
    std::span<const PrivilegeDef> privileges() const { return privileges_; }
    std::span<const Owned<ChatCommandDef>> chatcommands() const { return chatcommands_; }

    // Null for what is not registered.
    const PrivilegeDef* privilege(std::string_view name) const;
    const Owned<ChatCommandDef>* chatcommand(std::string_view name) const;

    std::vector<std::string> entity_names() const;  // sorted
    const RecipeBook& recipes() const { return recipes_; }

private:
    static constexpr std::size_t max_contents = std::numeric_limits<std::uint16_t>::max() + 1;

    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    template <typename T>
    using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

    struct Item {
        ModName mod;
        ItemDef def;
        std::optional<NodeDef> node;
    };

    struct Content {
        std::string_view name;
        ContentId stands_for;  // itself, unless its name became an alias after the id was given out
        const NodeDef* def = nullptr;
        ModName mod;
    };

    static std::size_t index(ContentId id) { return static_cast<std::size_t>(id); }

    void check_loading() const;
    const Item* find_item(std::string_view name) const;
    void store_item(ItemDef, std::optional<NodeDef>);
    void store_node(NodeDef);
    void describe(std::size_t at);
    void describe_new_node(ContentId);
    void describe_all();
    NodeSet collect(const std::vector<std::string>& names);

    const CallbackGuard& guard_;
    bool loading_ = true;

    ByName<Item> items_;
    ByName<std::string> aliases_;  // without cycles, and without the names of items
    ByName<ContentId> ids_;
    std::vector<Content> contents_;
    std::map<std::vector<std::string>, NodeSet> node_sets_;
    RecipeBook recipes_{*this};

    ByName<Owned<EntityDef>> entities_;
    std::vector<OreDef> ores_;
    std::vector<Owned<AbmDef>> abms_;
    std::deque<std::function<void(AbmDef&)>> abm_interceptors_;
    std::vector<PrivilegeDef> privileges_;
    std::vector<Owned<ChatCommandDef>> chatcommands_;

    std::array<NodeTraits, max_contents> traits_;
};

}  // namespace orvane::engine
