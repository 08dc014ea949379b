#include "tests/porting/small_host.h"

#include <algorithm>
#include <map>

#include "engine/core/json.h"
#include "platform/player.h"

namespace orvane::porting {
namespace {

// The clock counts the same step as 50'000 microseconds, so both numbers must change together.
constexpr Seconds step_length = 0.05;

// The transparent comparison lets a string_view be looked up without building a string.
template <typename T>
using ByName = std::map<std::string, T, std::less<>>;

// The pointer leads into the map and stays valid while other entries come and go; it is null for
// an unknown name.
template <typename T>
const T* find_in(const ByName<T>& map, std::string_view name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : &found->second;
}

// Keeps definitions by name and gives each node name a number, which is its index in names_.
// Aliases are followed on reading, and node sets that were handed out are updated in place when
// nodes or aliases are added.
class SmallRegistry final : public Registry {
public:
    SmallRegistry() {
        // These two take the first indices, 0 and 1. The map compares with ContentId::air and
        // ContentId::ignore, so the order has to agree with that enumeration.
        register_node({.name = "air", .drawtype = DrawType::airlike, .walkable = false, .buildable_to = true});
        register_node({.name = "ignore", .drawtype = DrawType::airlike, .walkable = false});
    }

    // A node is also an item, so its shared fields are copied before the definition is moved away.
    // An alias of the same name has to go before the sets are checked, or the id would still
    // resolve to the alias's target.
    ContentId register_node(NodeDef def) override {
        const ContentId id = content_id(def.name);
        items_[def.name] = {.name = def.name,
                            .description = def.description,
                            .groups = def.groups,
                            .stack_max = def.stack_max,
                            .on_place = def.on_place,
                            .on_use = def.on_use,
                            .type = ItemType::node};
        aliases_.erase(def.name);
        nodes_[def.name] = std::move(def);
        for (auto& [names, members] : node_sets_) {
            if (is_listed(id, names)) members.insert(id);
        }
        return id;
    }
    void register_craftitem(ItemDef def) override { store_item(std::move(def), ItemType::craft); }
    void register_tool(ItemDef def) override {
        // Tools do not stack, whatever the mod asks for.
        def.stack_max = 1;
        store_item(std::move(def), ItemType::tool);
    }
    void register_alias(std::string_view alias, std::string_view name) override {
        // A real item wins over an alias of its name. An alias that would point back is ignored
        // too: with a leading to b, adding b to a would keep resolve() running in circles.
        if (items_.contains(alias) || resolve(name) == alias) return;
        aliases_[std::string(alias)] = std::string(name);
        // A new alias can make other ids count as members, so each set is collected again;
        // assigning keeps the references that callers hold.
        for (auto& [names, members] : node_sets_) members = collect(names);
    }
    void register_entity(EntityDef def) override {
        const std::string name = def.name;
        entities_[name] = std::move(def);
    }

    // Nothing is crafted or generated here, no node action runs and nobody chats.
    void register_craft(Recipe) override {}
    void register_ore(OreDef) override {}
    void register_abm(AbmDef) override {}
    void intercept_abms(std::function<void(AbmDef&)>) override {}
    void register_privilege(PrivilegeDef) override {}
    void register_chatcommand(ChatCommandDef) override {}

    // The name must be the node's own, since aliases are not followed here. The change is made on
    // a copy and registered again, so the item form follows and the sets can take the node in.
    void override_node(std::string_view name, const std::function<void(NodeDef&)>& change) override {
        const auto node = nodes_.find(name);
        check(node != nodes_.end(), "an override of a node that is not registered");
        NodeDef changed = node->second;
        change(changed);
        register_node(std::move(changed));
    }

    // The name is resolved when it is used, so that an id given out before its name became an alias follows it.
    ContentId content_id(std::string_view name) override {
        if (const ContentId* known = find_in(ids_, name)) return *known;
        names_.emplace_back(name);
        // An unknown name gets an id as well, before any node is registered for it. Ids are not
        // taken back, so an id remains a valid index.
        return ids_[std::string(name)] = static_cast<ContentId>(names_.size() - 1);
    }
    // An id that was not given out makes at() throw. The returned view points into the stored
    // names or aliases and should not be kept across a registration.
    std::string_view content_name(ContentId id) const override { return resolve(names_.at(index(id))); }

    // The list of names is the key, so the same names in another order make a second set. A map
    // does not move its entries, which keeps the returned reference valid while more sets are
    // added.
    const NodeSet& node_set(std::vector<std::string> names) override {
        if (const auto known = node_sets_.find(names); known != node_sets_.end()) return known->second;
        NodeSet members = collect(names);
        return node_sets_.emplace(std::move(names), std::move(members)).first->second;
    }

    const NodeDef* node_def(ContentId id) const override {
        // The range is checked first, because content_name() throws for an id beyond the list.
        return index(id) < names_.size() ? find_in(nodes_, content_name(id)) : nullptr;
    }
    const ItemDef* item_def(std::string_view name) const override { return find_in(items_, resolve(name)); }
    const EntityDef* entity_def(std::string_view name) const override { return find_in(entities_, name); }

    std::vector<std::string> item_names() const override {
        std::vector<std::string> names;
        for (const auto& [name, def] : items_) {
            if (!name.empty()) names.push_back(name);
        }
        return names;
    }

    // An alias becomes the real name. Wear is dropped for known items that are not tools, while an
    // unknown item keeps its own.
    ItemStack normalize(ItemStack stack) const override {
        stack.name = resolve(stack.name);
        const ItemDef* def = item_def(stack.name);
        if (def && def->type != ItemType::tool) stack.wear = 0;
        return stack;
    }
    // Nothing cooks or burns here; the input comes back whole as the rest.
    CraftResult cooking_result(const ItemStack& input) const override { return {.rest = input}; }
    CraftResult fuel_result(const ItemStack& input) const override { return {.rest = input}; }

    // Aliases may lead to further aliases, so the chain is followed to its end. An unknown name
    // comes back as it is.
    std::string_view resolve(std::string_view name) const {
        while (const std::string* target = find_in(aliases_, name)) name = *target;
        return name;
    }

private:
    static std::size_t index(ContentId id) { return static_cast<std::size_t>(id); }

    void store_item(ItemDef def, ItemType type) {
        def.type = type;
        // A real definition replaces an alias of the same name, otherwise item_def() would go on
        // finding the alias's target.
        aliases_.erase(def.name);
        const std::string name = def.name;
        items_[name] = std::move(def);
    }

    bool is_listed(ContentId id, const std::vector<std::string>& names) const {
        const NodeDef* def = node_def(id);
        return std::ranges::any_of(names, [&](std::string_view name) {
            // "group:" has six characters, and what follows is the group, where any rating but 0
            // counts. A plain name is resolved on both sides, so the ids of an alias and of its
            // target are both members.
            if (name.starts_with("group:")) return def && def->groups[name.substr(6)] != 0;
            return resolve(name) == content_name(id);
        });
    }

    NodeSet collect(const std::vector<std::string>& names) {
        // Plain names get their ids before the scan, so a name that is not registered yet is
        // already a member.
        for (const std::string& name : names) {
            if (!name.starts_with("group:")) content_id(name);
        }
        NodeSet members;
        for (std::size_t at = 0; at < names_.size(); ++at) {
            if (is_listed(static_cast<ContentId>(at), names)) members.insert(static_cast<ContentId>(at));
        }
        return members;
    }

    ByName<NodeDef> nodes_;
    ByName<ItemDef> items_;
    ByName<std::string> aliases_;
    ByName<EntityDef> entities_;
    ByName<ContentId> ids_;
    // The position of a name is its ContentId, so entries must not be removed or reordered.
    std::vector<std::string> names_;
    std::map<std::vector<std::string>, NodeSet> node_sets_;
};

// Keeps the handlers for loading and stepping and drops the others, as nobody joins, digs or
// submits a form here. The host runs the first kind once and the second in each step.
class SmallEvents final : public Events {
public:
    void on_loaded(std::function<void()> handler) override { loaded.push_back(std::move(handler)); }
    void on_step(std::function<void(Seconds)> handler) override { steps.push_back(std::move(handler)); }
    void on_generated(std::function<void(const Area&, std::uint64_t)>) override {}
    void on_join(std::function<void(const Player&)>) override {}
    void on_leave(std::function<void(const Player&)>) override {}
    void on_placenode(std::function<bool(NodePos, Node, const Player&)>) override {}
    void on_dignode(std::function<void(NodePos, Node, const Player&)>) override {}
    void on_receive_fields(std::function<bool(const Player&, std::string_view, const FormFields&)>) override {}

    std::vector<std::function<void()>> loaded;
    std::vector<std::function<void(Seconds)>> steps;
};

// Grass at y = 0, dirt down to -3 and stone below, air above; "ignore" until the mods have loaded.
class SmallMap final : public Map {
public:
    explicit SmallMap(SmallRegistry& registry) : registry_(registry) {}

    // The engine too resolves the terrain's aliases only once every mod has loaded.
    void open() {
        grass_ = registry_.content_id(registry_.resolve("mapgen_dirt_with_grass"));
        dirt_ = registry_.content_id(registry_.resolve("mapgen_dirt"));
        stone_ = registry_.content_id(registry_.resolve("mapgen_stone"));
        is_open_ = true;
    }

    // Written nodes lie in changes_ and hide the computed terrain, so untouched land takes no
    // storage. A position outside the world reads as "ignore", like the whole map before it is
    // opened.
    Node get_node(NodePos pos) const override {
        if (!is_open_ || !in_world(pos)) return {ContentId::ignore};
        if (const auto changed = changes_.find(pos); changed != changes_.end()) return changed->second;
        return {pos.y > 0 ? ContentId::air : pos.y == 0 ? grass_ : pos.y >= -3 ? dirt_ : stone_};
    }
    ContentId content(NodePos pos) const override { return get_node(pos).id; }
    void set_node(NodePos pos, Node node) override {
        if (content(pos) == ContentId::ignore || node.id == ContentId::ignore) return;
        // Old metadata goes before the new node is placed, and on_construct runs last: it finds
        // its node in the map, and the metadata that it writes is kept.
        std::erase_if(meta_, [pos](const auto& entry) { return entry.first.first == pos; });
        swap_node(pos, node);
        const NodeDef* def = registry_.node_def(node.id);
        if (def && def->on_construct) def->on_construct(pos);
    }
    // Unlike set_node(), this leaves the metadata in place and calls no on_construct.
    void swap_node(NodePos pos, Node node) override {
        if (content(pos) == ContentId::ignore || node.id == ContentId::ignore) return;
        changes_[pos] = {registry_.content_id(registry_.content_name(node.id)), node.param2};  // as Registry says
    }
    void check_for_falling(NodePos) override {}

    // Light depends on height alone: full above the ground at any hour, none below, whatever has
    // been built. An "ignore" position has no light value.
    std::optional<int> light(NodePos pos, std::optional<double>) override {
        if (content(pos) == ContentId::ignore) return std::nullopt;
        return pos.y > 0 ? sunlight : 0;
    }

    std::string meta(NodePos pos, std::string_view key) const override {
        const auto found = meta_.find({pos, std::string(key)});
        return found == meta_.end() ? std::string() : found->second;
    }
    void set_meta(NodePos pos, std::string_view key, std::string_view text) override {
        // Empty text and a missing key read the same, so storing empty text removes the entry.
        if (text.empty()) {
            meta_.erase({pos, std::string(key)});
        } else {
            meta_[{pos, std::string(key)}] = text;
        }
    }

    std::vector<NodePos> find_nodes(const Area& area, const NodeSet& kinds) const override {
        std::vector<NodePos> found;
        for_each(area, [&](NodePos pos) {
            if (kinds.contains(content(pos))) found.push_back(pos);
        });
        return found;
    }
    bool has_node_near(NodePos center, int radius, const NodeSet& kinds) const override {
        return !find_nodes(Area::around(center, radius), kinds).empty();
    }
    VoxelBuffer read_voxels(const Area& area) const override {
        VoxelBuffer buffer{.area = area};
        // The values are appended with x running fastest, then y, then z. Area::index() must count
        // in that order, as write_voxels() looks each position up through it.
        for_each(area, [&](NodePos pos) { buffer.data.push_back(content(pos)); });
        return buffer;
    }
    void write_voxels(const VoxelBuffer& buffer) override {
        for_each(buffer.area, [&](NodePos pos) {
            const ContentId id = buffer.data[buffer.area.index(pos)];
            // "ignore" in the buffer means that the node stays. Equal nodes are skipped as well,
            // since swapping would reset their param2.
            if (id != ContentId::ignore && id != content(pos)) swap_node(pos, {id});
        });
    }

    std::vector<NodePos> find_path(NodePos, NodePos, const PathLimits&) const override { return {}; }
    double noise_2d(const NoiseParams&, double, double) const override { return 0; }
    double noise_3d(const NoiseParams&, Vec3) const override { return 0; }

private:
    // Both corners are included; an area whose maximum lies below its minimum visits nothing.
    template <typename Visit>
    static void for_each(const Area& area, Visit visit) {
        for (int z = area.min.z; z <= area.max.z; ++z) {
            for (int y = area.min.y; y <= area.max.y; ++y) {
                for (int x = area.min.x; x <= area.max.x; ++x) visit({x, y, z});
            }
        }
    }

    SmallRegistry& registry_;
    bool is_open_ = false;
    ContentId grass_{}, dirt_{}, stone_{};
    std::map<NodePos, Node> changes_;
    std::map<std::pair<NodePos, std::string>, std::string> meta_;
};

// Holds the bodies behind the Object handles, which carry just an id and are looked up at each
// call. A removed body is only marked and remains findable until the end of the step. Ids count
// upwards and are not used again.
class SmallObjects final : public Objects {
public:
    SmallObjects(Host& host, SmallRegistry& registry, Map& map) : host_(host), registry_(registry), map_(map) {}

    Object add_entity(Vec3 pos, std::string_view name, std::string_view staticdata) override {
        const EntityDef* def = registry_.entity_def(name);
        // An unknown kind or a position outside the world gives an empty handle, and no body is
        // made.
        if (!def || !pos.is_finite() || !in_world(pos)) return {};
        Body& body = add(pos, def);
        body.hp = def->hp_max;
        if (def->create) body.entity = def->create();
        const Object object(*this, body.id);
        if (body.entity) {
            // The entity needs its handle and its hit points before on_activate(), which may use
            // both. The body lies on the heap, so the reference holds even if the activation adds
            // more entities.
            body.entity->object = object;
            body.entity->on_activate(staticdata);
        }
        return object;
    }

    Object add_item(Vec3 pos, ItemStack stack) override {
        if (stack.empty() || !pos.is_finite() || !in_world(pos)) return {};
        // All dropped items share one definition, and the stack itself is not kept.
        return {*this, add(pos, &dropped_item_).id};
    }

    void inside_radius(Vec3 center, double radius, std::vector<Object>& found) override {
        found.clear();
        for (const auto& body : bodies_) {
            // The edge of the sphere counts as inside, and so do bodies marked as removed that the
            // step has not yet let go.
            if ((body->pos - center).length_squared() <= radius * radius) found.emplace_back(*this, body->id);
        }
    }
    std::size_t count_inside_radius(Vec3 center, double radius, const EntityDef& type,
                                    bool (*counts)(Object)) override {
        std::size_t count = 0;
        // The qualifier reaches the base class's overload that returns a vector, which the
        // override above hides. Kinds are compared by the address of their definition, and
        // counts() is asked only for a match.
        for (const Object& object : Objects::inside_radius(center, radius)) {
            count += object.entity_def() == &type && counts(object);
        }
        return count;
    }
    std::vector<Object> all() override {
        std::vector<Object> every;
        for (const auto& body : bodies_) every.emplace_back(*this, body->id);
        return every;
    }

    Host& host() override { return host_; }
    std::uint64_t serial(ObjectId id) const override { return find(id) ? static_cast<std::uint64_t>(id) : 0; }
    bool exists(ObjectId id) const override { return find(id) != nullptr; }
    // An unknown id counts as removed. For a marked body this is already true while exists() still
    // is too.
    bool is_removed(ObjectId id) const override { return !find(id) || find(id)->removed; }
    void remove(ObjectId id) override {
        // An entity may remove itself from its own callback, so destroying it here would take away
        // the object whose code is still running.
        if (Body* body = find(id)) body->removed = true;
    }
    Entity* entity(ObjectId id) const override { return find(id) ? find(id)->entity.get() : nullptr; }
    const EntityDef* entity_def(ObjectId id) const override { return find(id) ? find(id)->def : nullptr; }
    std::string_view player_name(ObjectId) const override { return {}; }
    std::optional<Vec3> position(ObjectId id) const override {
        return find(id) ? std::optional(find(id)->pos) : std::nullopt;
    }
    void set_position(ObjectId id, Vec3 pos) override {
        // A position that is not finite or lies outside the world is ignored and the body stays
        // where it was.
        if (Body* body = find(id); body && pos.is_finite() && in_world(pos)) body->pos = pos;
    }
    Vec3 velocity(ObjectId id) const override { return find(id) ? find(id)->velocity : Vec3(); }
    void set_velocity(ObjectId id, Vec3 velocity) override { set(id, &Body::velocity, velocity); }
    Vec3 acceleration(ObjectId id) const override { return find(id) ? find(id)->acceleration : Vec3(); }
    void set_acceleration(ObjectId id, Vec3 acceleration) override { set(id, &Body::acceleration, acceleration); }
    double yaw(ObjectId id) const override { return find(id) ? find(id)->yaw : 0; }
    void set_yaw(ObjectId id, double yaw) override {
        if (Body* body = find(id); body && std::isfinite(yaw)) body->yaw = yaw;
    }
    void set_stepheight(ObjectId, double) override {}
    void set_step_interval(ObjectId id, Seconds interval) override {
        if (Body* body = find(id); body && std::isfinite(interval)) body->interval = interval;
    }
    double hp(ObjectId id) const override { return find(id) ? find(id)->hp : 0; }
    void set_hp(ObjectId id, double hp) override {
        // Hit points stop at 0, and reaching 0 does not remove the body by itself.
        if (Body* body = find(id); body && std::isfinite(hp)) body->hp = std::max(0.0, hp);
    }
    void set_armor_groups(ObjectId id, const Groups& armor) override {
        if (Body* body = find(id)) body->armor = armor;
    }

    // Σ damage × armour / 100 × min(1, time since the last punch / full punch interval), as platform/object.h says.
    void punch(ObjectId id, const Punch& punch) override {
        Body* body = find(id);
        if (!body || body->removed) return;
        // "immortal" in the definition or in the armour spares the hit points, but the entity is
        // told of the punch all the same.
        if (body->def->groups["immortal"] == 0 && (!body->armor || (*body->armor)["immortal"] == 0)) {
            double damage = 0;
            for (const auto& [group, amount] : punch.tool.damage_groups) {
                // Without armour "fleshy" counts as 100 and other groups as 0. A fleshy damage of
                // 4, half the punch interval after the last punch, takes 4 × 100 / 100 × 0.5 = 2.
                damage += amount * (body->armor ? (*body->armor)[group] : group == "fleshy" ? 100 : 0) / 100;
            }
            const Seconds waited = std::max(0.0, punch.time_from_last_punch);
            damage *= std::min(1.0, waited / punch.tool.full_punch_interval);
            body->hp = std::max(0.0, body->hp - damage);
        }
        // The entity is called last, so it already finds the reduced hit points.
        if (body->entity) body->entity->on_punch(punch);
    }

    void attach(ObjectId id, ObjectId parent, Vec3 offset, Vec3) override {
        // The parent must exist and be another body. The position follows at the next move, and
        // the rotation is not used.
        if (Body* body = find(id); body && find(parent) && parent != id) {
            body->parent = parent;
            body->offset = offset;
        }
    }
    void detach(ObjectId id) override { set(id, &Body::parent, ObjectId::none); }
    ObjectId parent(ObjectId id) const override {
        // A parent that has gone reads as none, although the body still stores its id.
        return find(id) && find(find(id)->parent) ? find(id)->parent : ObjectId::none;
    }
    void set_animation(ObjectId, const Animation&) override {}
    void set_sprite_row(ObjectId, int, bool) override {}
    void set_texture_mod(ObjectId, std::string_view) override {}

    // Moves every object, steps those whose interval has gathered, then lets the removed ones go.
    void step(const std::function<void(const std::function<void()>&)>& guarded) {
        // An index is used because on_step() may add entities and make the vector grow. The size
        // is read anew each time, so a newcomer is already stepped in the same pass.
        for (std::size_t at = 0; at < bodies_.size(); ++at) {
            Body& body = *bodies_[at];
            if (body.removed) continue;
            move(body);
            body.gathered += step_length;
            if (body.entity && body.gathered >= body.interval) {
                // The gathered time is cleared before the call, so an exception does not make it
                // count twice. With an interval of 0.12 the third step calls on_step() with 0.15;
                // with 0 each step calls it.
                const Seconds gathered = std::exchange(body.gathered, 0);
                guarded([&] { bodies_[at]->entity->on_step(gathered); });
            }
        }
        // Removed bodies are let go after the loop, when no callback is running and no index can
        // shift.
        std::erase_if(bodies_, [](const auto& body) { return body->removed; });
    }

private:
    // The state of one object. A dropped item has no entity, and armour stays unset until it is
    // given, which the punch treats differently from an empty set of groups.
    struct Body {
        ObjectId id;
        const EntityDef* def;
        std::unique_ptr<Entity> entity;
        Vec3 pos, velocity, acceleration;
        double yaw = 0, hp = 0;
        std::optional<Groups> armor;
        Seconds interval = 0, gathered = 0;
        ObjectId parent = ObjectId::none;
        Vec3 offset;
        bool removed = false;
    };

    Body& add(Vec3 pos, const EntityDef* def) {
        // The first id is 1, which leaves 0 for serial() to mean no object. Bodies are allocated
        // singly, so references to them survive the growth of the vector.
        auto& body = bodies_.emplace_back(std::make_unique<Body>(Body{.id = ObjectId{++last_id_}, .def = def}));
        body->pos = pos;
        return *body;
    }

    Body* find(ObjectId id) const {
        const auto found = std::ranges::find(bodies_, id, [](const auto& body) { return body->id; });
        return found == bodies_.end() ? nullptr : found->get();
    }

    template <typename Field>
    void set(ObjectId id, Field Body::*field, Field value) {
        if (Body* body = find(id)) body->*field = value;
    }

    bool is_walkable(Vec3 pos) const {
        // Content without a definition counts as solid, whereas "ignore" is registered as not
        // walkable and lets a body through.
        const NodeDef* def = registry_.node_def(map_.content(to_node(pos)));
        return !def || def->walkable;
    }

    // Stands a physical object on walkable ground and stops it at walls; nothing finer.
    void move(Body& body) {
        if (const Body* parent = find(body.parent)) {
            // An attached body takes its parent's place, without speed or collision. Ten units of
            // offset make one node.
            body.pos = parent->pos + body.offset / 10;
            return;
        }
        // The new velocity is used for the move in the same step.
        body.velocity += body.acceleration * step_length;
        Vec3 next = body.pos + body.velocity * step_length;
        if (body.def->physical) {
            const double bottom = body.def->collisionbox.y1;
            // The wall test looks 0.1 above the feet at the present height, so the ground
            // underfoot is not taken for a wall. Feet at 0.5 test 0.6, which lies in the node
            // above. A wall cancels both horizontal directions.
            if (is_walkable(next.with_y(body.pos.y + bottom + 0.1))) {
                next.x = body.pos.x;
                next.z = body.pos.z;
                body.velocity = {0, body.velocity.y, 0};
            }
            if (is_walkable(next.above(bottom))) {
                // The feet are lifted to the top of the node that they sank into. With a bottom of
                // -0.4 and a next height of 0.85 they are at 0.45; floor(0.95) + 0.5 puts them at
                // 0.5 and the body at 0.9. An upward speed is kept.
                next.y = std::floor(next.y + bottom + 0.5) + 0.5 - bottom;
                body.velocity.y = std::max(0.0, body.velocity.y);
            }
        }
        // A move that would leave the world is dropped, while the velocity stays.
        if (in_world(next)) body.pos = next;
    }

    Host& host_;
    SmallRegistry& registry_;
    Map& map_;
    // Each dropped body points to this member, so it must outlive them.
    EntityDef dropped_item_{.name = std::string(dropped_item_name), .groups = {{"immortal", 1}}};
    std::vector<std::unique_ptr<Body>> bodies_;
    std::uint64_t last_id_ = 0;
};

// Every lookup finds an empty player and every privilege is refused, so code that asks for either
// takes its branch for nobody.
class NoPlayers final : public Players {
public:
    Player find(std::string_view) override { return {}; }
    bool is_singleplayer() const override { return false; }
    Controls controls(std::string_view) const override { return {}; }
    int wield_slot(std::string_view) const override { return 0; }
    bool has_privilege(std::string_view, std::string_view) const override { return false; }
    void send_chat(std::string_view, std::string_view) override {}
    void show_form(std::string_view, std::string_view, std::string_view) override {}
    std::string inventory_form(std::string_view) const override { return {}; }
    void set_inventory_form(std::string_view, std::string_view) override {}
};

// Every list is empty and takes nothing, which is all that loading and stepping mobs ask.
class NoInventories final : public Inventories {
public:
    explicit NoInventories(Host& host) : host_(host) {}

    std::span<const ItemStack> slots(const InventoryLocation&, std::string_view) const override { return {}; }
    void set_size(const InventoryLocation&, std::string_view, int) override {}
    void set_stack(const InventoryLocation&, std::string_view, int, ItemStack) override {}
    Inventory create_detached(std::string_view name, InventoryRules) override {
        // The handle carries the name, but no slots are created and the rules are not used.
        return {host_, InventoryLocation::detached(name)};
    }
    void remove_detached(std::string_view) override {}

private:
    Host& host_;
};

// Placing and digging fail, nodes drop nothing and no place is protected; protection rules that a
// mod registers are not asked.
class NoInteraction final : public Interaction {
public:
    bool place(ItemStack&, const Player&, const PointedThing&, std::optional<std::uint8_t>) override { return false; }
    bool dig(NodePos, const Player&) override { return false; }
    std::vector<ItemStack> node_drops(ContentId) override { return {}; }
    void set_drop_handler(DropHandler) override {}
    bool is_protected(NodePos, std::string_view) override { return false; }
    void record_protection_violation(NodePos, std::string_view) override {}
    void register_protection(std::function<bool(NodePos, std::string_view)>,
                             std::function<void(NodePos, std::string_view)>) override {}
};

// All times derive from the number of steps, so a run does not depend on the speed of the machine.
// Time moves only in advance().
class SmallClock final : public Clock {
public:
    // Game time begins at 1, so it does not read 0 even before the first step.
    Seconds game_time() const override { return 1 + static_cast<double>(steps_) * step_length; }
    // A day lasts 1200 seconds and the remainder wraps it at 1. Two minutes move the time of day
    // by 0.1.
    double time_of_day() const override { return std::fmod(0.3 + game_time() / 1200, 1.0); }
    std::int64_t wall_time() const override { return 1'700'000'000 + static_cast<std::int64_t>(game_time()); }
    std::int64_t microseconds() const override { return static_cast<std::int64_t>(steps_) * 50'000; }
    void after(Seconds delay, std::function<void()> call) override {
        // A negative or infinite delay counts as 0, which still means the next step. Calls for the
        // same time keep the order in which they were added, as a multimap guarantees.
        pending_.emplace(game_time() + (std::isfinite(delay) ? std::max(0.0, delay) : 0), std::move(call));
    }

    // The calls that are due, in the order of their time.
    std::vector<std::function<void()>> advance() {
        ++steps_;
        // Due calls are taken out before the host runs any, so a call that schedules another with
        // no delay waits for the next step instead of prolonging this one.
        std::vector<std::function<void()>> due;
        while (!pending_.empty() && pending_.begin()->first <= game_time()) {
            due.push_back(std::move(pending_.begin()->second));
            pending_.erase(pending_.begin());
        }
        return due;
    }

private:
    std::int64_t steps_ = 0;
    std::multimap<Seconds, std::function<void()>> pending_;
};

// Files live in memory as long as the host does, and writing replaces the whole content.
class SmallFiles final : public WorldFiles {
public:
    std::optional<std::string> read(std::string_view name) const override {
        const std::string* content = find_in(files_, name);
        return content ? std::optional(*content) : std::nullopt;
    }
    bool write(std::string_view name, std::string_view content) override {
        files_[std::string(name)] = content;
        return true;
    }

private:
    ByName<std::string> files_;
};

// Each mod after those it depends on, and otherwise in the order given.
std::vector<ModInfo> in_dependency_order(std::vector<ModInfo> waiting) {
    std::vector<ModInfo> ordered;
    const auto is_waiting = [&](const std::string& name) {
        return std::ranges::find(waiting, name, &ModInfo::name) != waiting.end();
    };
    while (!waiting.empty()) {
        const auto next = std::ranges::find_if(waiting, [&](const ModInfo& mod) {
            // A dependency blocks only while it is still in the waiting list. One that was not
            // given at all therefore holds nobody back, whether optional or not.
            return std::ranges::none_of(mod.depends, is_waiting) &&
                   std::ranges::none_of(mod.optional_depends, is_waiting);
        });
        // Mods that wait for each other, or one that names itself, leave no candidate, and the
        // loop would not end without this check.
        check(next != waiting.end(), "the mods' dependencies form a cycle");
        ordered.push_back(std::move(*next));
        waiting.erase(next);
    }
    return ordered;
}

}  // namespace

// Owns the services. The registry is declared before the map and the objects because both keep a
// reference to it, and members are built in this order and destroyed in reverse.
struct SmallHost::Parts {
    explicit Parts(SmallHost& host) : map(registry), objects(host, registry, map), inventories(host) {}

    SmallRegistry registry;
    SmallEvents events;
    SmallMap map;
    SmallObjects objects;
    NoPlayers players;
    NoInventories inventories;
    NoInteraction interaction;
    SmallClock clock;
    SmallFiles files;
    // A fixed seed makes the mobs' choices the same in each run.
    Random random{1};
};

SmallHost::SmallHost(std::vector<ModInfo> mods)
    : parts_(std::make_unique<Parts>(*this)), mods_(in_dependency_order(std::move(mods))) {
    for (const ModInfo& mod : mods_) {
        current_mod_ = mod.name;
        // States are added in the order of mods_, so a mod and its state share an index, on which
        // find_mod() relies.
        states_.push_back(mod.load(*this));
    }
    current_mod_.clear();
    for (const auto& handler : parts_->events.loaded) handler();  // a check that throws stops the start
    // The loaded handlers above still see "ignore" everywhere; terrain appears once they are done.
    parts_->map.open();
}

// The states go before the services that they use, each before those it depends on.
SmallHost::~SmallHost() {
    for (; !states_.empty(); states_.pop_back()) states_.back().reset();
}

void SmallHost::step() {
    const auto guarded = [this](const std::function<void()>& callback) {
        // Each callback is guarded on its own, so one that throws is logged and the rest of the
        // step goes on.
        try {
            callback();
        } catch (const std::exception& error) {
            log(LogLevel::error, error.what());
        }
    };
    // Time advances first, so the handlers and entities after it all see the same new time.
    for (const auto& call : parts_->clock.advance()) guarded(call);
    for (const auto& handler : parts_->events.steps) guarded([&] { handler(step_length); });
    parts_->objects.step(guarded);
}

std::vector<std::string> SmallHost::mod_names() const {
    std::vector<std::string> names;
    for (const ModInfo& mod : mods_) names.push_back(mod.name);
    return names;
}

Registry& SmallHost::registry() {
    return parts_->registry;
}
Events& SmallHost::events() {
    return parts_->events;
}
Map& SmallHost::map() {
    return parts_->map;
}
Objects& SmallHost::objects() {
    return parts_->objects;
}
Players& SmallHost::players() {
    return parts_->players;
}
Inventories& SmallHost::inventories() {
    return parts_->inventories;
}
Interaction& SmallHost::interaction() {
    return parts_->interaction;
}
Clock& SmallHost::clock() {
    return parts_->clock;
}
WorldFiles& SmallHost::files() {
    return parts_->files;
}
Random& SmallHost::random() {
    return parts_->random;
}

void SmallHost::log(LogLevel level, std::string_view text) {
    // The prefix lets a test find errors among the other lines.
    if (logs(level)) lines.push_back(str(level == LogLevel::error ? "ERROR: " : "", text));
}

void SmallHost::print(std::string_view text) {
    // Printed text is kept whatever the log level, in the same list as the log.
    lines.emplace_back(text);
}

// No setting is given, but reading one that no mod declares is still the programming error that it is on the engine.
std::optional<std::string> SmallHost::setting(std::string_view key) const {
    const bool is_declared = std::ranges::any_of(
        mods_, [key](const ModInfo& mod) { return std::ranges::find(mod.settings, key) != mod.settings.end(); });
    check(is_declared, "a setting is read that no loaded mod declares");
    return std::nullopt;
}

std::string SmallHost::serialize(const Value& value) const {
    return engine::to_json(value);
}

Value SmallHost::deserialize(std::string_view text) const {
    return engine::from_json(text);
}

bool SmallHost::is_installed(std::string_view mod_name) const {
    // The full list exists before the first mod loads, so this is already true for mods whose turn
    // has not come.
    return std::ranges::find(mods_, mod_name, &ModInfo::name) != mods_.end();
}

Mod* SmallHost::find_mod(std::string_view mod_name) {
    // An unknown name gives the size of the list as its index, and a mod that has not loaded yet
    // lies beyond the states; both return null.
    const auto at = static_cast<std::size_t>(std::ranges::find(mods_, mod_name, &ModInfo::name) - mods_.begin());
    return at < states_.size() ? states_[at].get() : nullptr;
}

}  // namespace orvane::porting
