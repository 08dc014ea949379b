// The registry's content ids, and all that is kept by id: definitions, traits and node sets.
#include <algorithm>

#include "engine/core/by_name.h"
#include "engine/items/content_registry.h"
#include "platform/check.h"

namespace orvane::engine {
namespace {

// The light is clamped before it is narrowed to a byte, as a bare cast would turn 300 into 44. The
// upper bound keeps a node's own light below sunlight.
NodeTraits traits_of(const NodeDef& node) {
    return {.light_source = static_cast<std::uint8_t>(std::clamp(node.light_source, 0, sunlight - 1)),
            .lit = node.lit,
            .sunlight_propagates = node.sunlight_propagates,
            .walkable = node.walkable,
            .has_boxes = node.drawtype == DrawType::nodebox && !node.node_box.boxes.empty(),
            .buildable_to = node.buildable_to,
            .falling = node.groups["falling_node"] != 0,
            .attached = node.groups["attached_node"] != 0,
            .constructs = node.on_construct != nullptr};
}

// The list may mix node names with group names. Plain names are passed over here, and a rating of
// 0 is the same as not being in the group.
bool in_listed_group(const NodeDef* node, const std::vector<std::string>& names) {
    return node && std::ranges::any_of(names, [node](std::string_view name) {
               const auto group = group_name(name);
               return group && node->groups[*group] != 0;
           });
}

}  // namespace

// A name gets an id when first asked for, even if no node is registered under it yet. Aliases are
// resolved first, so an alias shares its target's id.
ContentId ContentRegistry::content_id(std::string_view name) {
    name = resolve(name);
    if (const ContentId* known = find_in(ids_, name)) return *known;
    check(contents_.size() < max_contents, "there are too many node names");
    const auto id = static_cast<ContentId>(contents_.size());
    contents_.push_back({.name = ids_.emplace(name, id).first->first, .stands_for = id});
    return id;
}

std::string_view ContentRegistry::content_name(ContentId id) const {
    check(index(id) < contents_.size(), "this content id was never given out");
    // Goes through stands_for, so an id given to a name that later became an alias yields the
    // target's name.
    return contents_[index(contents_[index(id)].stands_for)].name;
}

const NodeSet& ContentRegistry::node_set(std::vector<std::string> names) {
    if (const auto known = node_sets_.find(names); known != node_sets_.end()) return known->second;
    // Collected before the emplace, which moves the names away. Later registrations update the
    // stored set in place.
    NodeSet members = collect(names);
    return node_sets_.emplace(std::move(names), std::move(members)).first->second;
}

ModName ContentRegistry::node_owner(ContentId id) const {
    return index(id) < contents_.size() ? contents_[index(id)].mod : ModName();
}

void ContentRegistry::describe(std::size_t at) {
    Content& content = contents_[at];
    const Item* item = find_item(content.name);
    // Points into the registered item, so an entry must be described again whenever that item is
    // replaced.
    content.def = item && item->node ? &*item->node : nullptr;
    content.mod = content.def ? item->mod : ModName();
    traits_[at] = content.def ? traits_of(*content.def) : NodeTraits();
}

void ContentRegistry::describe_new_node(ContentId id) {
    for (std::size_t at = 0; at < contents_.size(); ++at) {
        // Several ids can stand for one node, so the search goes on after a match.
        if (contents_[at].stands_for != id) continue;
        describe(at);
        for (auto& [names, members] : node_sets_) {
            // This only adds members. A replaced node may have left a group, and describe_all()
            // rebuilds the sets for that case.
            if (in_listed_group(contents_[at].def, names)) members.insert(static_cast<ContentId>(at));
        }
    }
}

// For the rare change that gives a known name another meaning.
void ContentRegistry::describe_all() {
    for (std::size_t at = 0; at < contents_.size(); ++at) {
        // May append an entry, if an alias leads to a name without an id. The loop reads the size
        // anew and so reaches that entry too.
        const ContentId meant = content_id(contents_[at].name);
        contents_[at].stands_for = meant;
        describe(at);
    }
    for (auto& [names, members] : node_sets_) members = collect(names);
}

NodeSet ContentRegistry::collect(const std::vector<std::string>& names) {
    NodeSet members;
    for (const std::string& name : names) {
        if (!group_name(name)) members.insert(content_id(name));
    }
    // Runs after the named nodes have their ids, so that ids standing for one of them are found as
    // well.
    for (std::size_t at = 0; at < contents_.size(); ++at) {
        const Content& content = contents_[at];
        if (members.contains(content.stands_for) || in_listed_group(content.def, names)) {
            members.insert(static_cast<ContentId>(at));
        }
    }
    return members;
}

}  // namespace orvane::engine
