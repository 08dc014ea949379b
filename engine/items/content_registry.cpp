/*
 * Takes in the content that mods register and answers questions about it by name. Nodes and plain
 * items end in the same table: a node is first turned into an item, and store_item() then keeps
 * both halves and brings the content ids up to date. Registration is refused once loading is over.
 * A name is either an item or an alias and not both, which lets lookups try the items first and
 * follow aliases after that.
 */
#include "engine/items/content_registry.h"

#include <algorithm>

#include "engine/core/by_name.h"
#include "platform/check.h"
#include "platform/text.h"

namespace orvane::engine {
namespace {

NodeDef empty_space(std::string name) {
    return {.name = std::move(name),
            .drawtype = DrawType::airlike,
            .walkable = false,
            .pointable = false,
            .diggable = false,
            .drop = DropTable::nothing()};
}

NodeDef air() {
    NodeDef def = empty_space("air");
    // What sets air apart from "ignore", which keeps the defaults for these three.
    def.lit = def.sunlight_propagates = def.buildable_to = true;
    return def;
}

ToolCapabilities bare_hand() {
    return {.groupcaps = {{.group = "crumbly", .times = {std::nullopt, 2.5, 1}},
                          {.group = "snappy", .times = {std::nullopt, std::nullopt, 0.5}},
                          {.group = "oddly_breakable_by_hand", .times = {4, 2.5, 1}}},
            .damage_groups = {{"fleshy", 1}}};
}

// The item gets its own copies of the fields that it shares with the node. A changed node must
// therefore be stored through store_node(), which makes the item anew.
ItemDef as_item(const NodeDef& node) {
    return {.name = node.name,
            .description = node.description,
            .inventory_image = node.inventory_image,
            .wield_image = node.wield_image,
            .groups = node.groups,
            .stack_max = node.stack_max,
            .on_place = node.on_place,
            .on_use = node.on_use,
            .type = ItemType::node};
}

std::string_view name_of(const PrivilegeDef& privilege) {
    return privilege.name;
}

std::string_view name_of(const Owned<ChatCommandDef>& command) {
    return command.value.name;
}

// Works on plain and owned entries alike through the name_of() overloads. The pointer leads into
// the list and is null if the name is not there.
auto* find_named(auto& list, std::string_view name) {
    const auto found = std::ranges::find_if(list, [name](const auto& entry) { return name_of(entry) == name; });
    return found == list.end() ? nullptr : &*found;
}

template <typename Entry>
void add_or_replace(std::vector<Entry>& list, Entry entry) {
    // Replacing in place keeps the entry's position in the list.
    if (Entry* present = find_named(list, name_of(entry))) {
        *present = std::move(entry);
    } else {
        list.push_back(std::move(entry));
    }
}

}  // namespace

ContentRegistry::ContentRegistry(const CallbackGuard& guard) : guard_(guard) {
    // In the order of ContentId's two constants.
    register_node(air());
    // Ids are handed out by the number of names known so far, so air has got 0 and this gets 1.
    // Registering anything before these two would shift them.
    register_node(empty_space("ignore"));
    // The nameless tool is the bare hand, on which tool_capabilities() falls back.
    register_tool({.name = "", .tool_capabilities = bare_hand()});
}

ContentId ContentRegistry::register_node(NodeDef def) {
    check(!def.name.empty(), "a node needs a name");
    // Copied because the definition is moved away before the id is looked up.
    const std::string name = def.name;
    store_node(std::move(def));
    return content_id(name);
}

void ContentRegistry::register_craftitem(ItemDef def) {
    check(!def.name.empty(), "a craft item needs a name");
    def.type = ItemType::craft;
    store_item(std::move(def), std::nullopt);
}

void ContentRegistry::register_tool(ItemDef def) {
    def.type = ItemType::tool;
    def.stack_max = 1;
    // Mods may replace the hand, but it must keep some capabilities, since tool_capabilities()
    // dereferences them without a test. Nodes and craft items cannot take the empty name, so this
    // is the one place that has to see to it.
    if (def.name.empty() && !def.tool_capabilities) def.tool_capabilities = bare_hand();
    store_item(std::move(def), std::nullopt);
}

void ContentRegistry::register_alias(std::string_view alias, std::string_view name) {
    check_loading();
    // A registered item wins over an alias of the same name, and the request is dropped silently.
    if (items_.contains(alias)) return;
    // Follows the chain from the target. With a to b and b to c in place, an alias from c to a
    // passes a and b, arrives at c and is refused. resolve() would otherwise loop forever.
    for (std::string_view link = name;;) {
        if (link == alias) return;  // it would close a cycle
        const std::string* next = find_in(aliases_, link);
        if (!next) break;
        link = *next;
    }
    const bool is_new = aliases_.insert_or_assign(std::string(alias), std::string(name)).second;
    // A new alias whose name has no id yet affects no entry. If it redirects an older alias, or if
    // its name already has an id, the entries may now mean something else.
    if (!is_new || ids_.contains(alias)) describe_all();
}

void ContentRegistry::register_craft(Recipe recipe) {
    check_loading();
    recipes_.add(std::move(recipe));
}

void ContentRegistry::register_entity(EntityDef def) {
    check_loading();
    Owned<EntityDef>& entry = entities_[def.name];
    // A second registration under the same name replaces the definition and the owner together.
    entry = {guard_.current_mod(), std::move(def)};
}

void ContentRegistry::register_ore(OreDef def) {
    check_loading();
    ores_.push_back(std::move(def));
}

void ContentRegistry::register_abm(AbmDef def) {
    check_loading();
    // Interceptors may change the definition before it is stored. They do not see those that were
    // registered before they were added.
    for (std::size_t i = 0; i < abm_interceptors_.size(); ++i) abm_interceptors_[i](def);
    abms_.push_back({guard_.current_mod(), std::move(def)});
}

void ContentRegistry::register_privilege(PrivilegeDef def) {
    check_loading();
    add_or_replace(privileges_, std::move(def));
}

void ContentRegistry::register_chatcommand(ChatCommandDef def) {
    check_loading();
    add_or_replace(chatcommands_, {guard_.current_mod(), std::move(def)});
}

void ContentRegistry::override_node(std::string_view name, const std::function<void(NodeDef&)>& change) {
    const NodeDef* present = node_def(name);
    if (!present) fail(str("there is no node \"", name, "\" to override"));
    // The change is made on a copy, so if it throws or renames the node, the stored definition
    // stays as it was. Storing the result makes the current mod the owner, and an alias as the
    // name changes the node it leads to.
    NodeDef changed = *present;
    change(changed);
    check(changed.name == present->name, "an override cannot rename a node");
    store_node(std::move(changed));
}

void ContentRegistry::intercept_abms(std::function<void(AbmDef&)> change) {
    check_loading();
    abm_interceptors_.push_back(std::move(change));
}

const ItemDef* ContentRegistry::item_def(std::string_view name) const {
    const Item* item = find_item(name);
    return item ? &item->def : nullptr;
}

const EntityDef* ContentRegistry::entity_def(std::string_view name) const {
    const Owned<EntityDef>* entity = find_in(entities_, name);
    return entity ? &entity->value : nullptr;
}

std::vector<std::string> ContentRegistry::item_names() const {
    return sorted_names(items_);
}

ItemStack ContentRegistry::normalize(ItemStack stack) const {
    if (const std::string* target = find_in(aliases_, stack.name)) stack.name = resolve(*target);
    // An empty stack loses whatever name and wear it still carried.
    if (stack.empty()) return {};
    const Item* item = find_in(items_, stack.name);
    // A known item that is not a tool has no wear. For an unknown item the wear is kept within its
    // range, as there is no definition to say that it is not a tool.
    stack.wear = item && item->def.type != ItemType::tool ? 0 : std::clamp(stack.wear, 0, max_wear);
    return stack;
}

// Ends because register_alias() lets no cycle arise. The result refers to the argument or to a
// string in aliases_, so it must not outlive either.
std::string_view ContentRegistry::resolve(std::string_view name) const {
    while (const std::string* target = find_in(aliases_, name)) name = *target;
    return name;
}

const NodeDef* ContentRegistry::node_def(std::string_view name) const {
    const Item* item = find_item(name);
    return item && item->node ? &*item->node : nullptr;
}

const ToolCapabilities& ContentRegistry::tool_capabilities(std::string_view item_name) const {
    const ItemDef* def = item_def(item_name);
    // Unknown items and those without capabilities of their own dig and hit like the bare hand.
    return *(def && def->tool_capabilities ? def : item_def(""))->tool_capabilities;
}

ModName ContentRegistry::item_owner(std::string_view name) const {
    const Item* item = find_item(name);
    return item ? item->mod : ModName();
}

ModName ContentRegistry::entity_owner(std::string_view name) const {
    const Owned<EntityDef>* entity = find_in(entities_, name);
    return entity ? entity->mod : ModName();
}

const PrivilegeDef* ContentRegistry::privilege(std::string_view name) const {
    return find_named(privileges_, name);
}

const Owned<ChatCommandDef>* ContentRegistry::chatcommand(std::string_view name) const {
    return find_named(chatcommands_, name);
}

std::vector<std::string> ContentRegistry::entity_names() const {
    return sorted_names(entities_);
}

void ContentRegistry::check_loading() const {
    check(loading_, "content can be registered only while the mods load");
}

const ContentRegistry::Item* ContentRegistry::find_item(std::string_view name) const {
    const Item* item = find_in(items_, name);
    return item ? item : find_in(items_, resolve(name));
}

void ContentRegistry::store_node(NodeDef def) {
    ItemDef item = as_item(def);
    store_item(std::move(item), std::move(def));
}

void ContentRegistry::store_item(ItemDef def, std::optional<NodeDef> node) {
    check_loading();
    // A real item takes its name back from an alias, which keeps the two tables apart.
    const bool replaces = aliases_.erase(def.name) > 0 || items_.contains(def.name);
    // The name is used as the key here, before the definition is moved into the entry.
    Item& item = items_[def.name];
    item = {guard_.current_mod(), std::move(def), std::move(node)};
    // Only nodes are given content ids at this point; tools and craft items do without.
    if (item.node) describe_new_node(content_id(item.def.name));
    // Needed where a known name changes its meaning. If "a" had an id and was an alias of "b",
    // that id still stands for "b" until this gives it back to "a". It also clears the node data
    // of a name that is now a plain item.
    if (replaces) describe_all();
}

}  // namespace orvane::engine
