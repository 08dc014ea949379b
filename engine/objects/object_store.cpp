// The life of an object: creation, turns, punches and removal.
#include "engine/objects/object_store.h"

#include <algorithm>

#include "engine/items/content_registry.h"
#include "engine/map/voxel_map.h"
#include "engine/objects/dropped_item.h"
#include "engine/objects/stored_entity.h"

namespace orvane::engine {

ObjectStore::ObjectStore(Host& host, CallbackGuard& guard, ContentRegistry& registry, VoxelMap& map)
    : host_(host), guard_(guard), registry_(registry), map_(map), bodies_(registry, map) {
    registry_.register_entity(dropped_item_def(host));
    guard_.set_cleanup([this] { clean_up(); });
    map_.set_change_listener([this](const Area& area) { bodies_.disturb(area); });
}

// Objects go first, while the guard can still run their destructors. Then the listener and the
// cleanup are replaced, because both captured this.
ObjectStore::~ObjectStore() {
    shut_down();
    map_.set_change_listener([](const Area&) {});
    guard_.set_cleanup({});
}

// Bodies move before any turn, so on_step sees the positions of this step. The due ids are
// gathered before the first turn, because a turn may add objects and so grow the tables; a
// newcomer's first turn is in the next step.
void ObjectStore::step() {
    ++tick_;
    bodies_.move_all();
    guard_.request_cleanup();

    due_.clear();
    for (Slot slot = 0; slot < next_turns_.size(); ++slot) {
        if (next_turns_[slot] == tick_) due_.push_back(bodies_[slot].id);
    }
    for (std::size_t i = 0; i < due_.size(); ++i) {
        // Entities lie scattered over the heap, and a turn is too short to wait for one.
        constexpr std::size_t lookahead = 4;
        if (i + lookahead < due_.size()) __builtin_prefetch(actors_[slot_of(due_[i + lookahead])].entity.get());
        take_turn(due_[i]);
    }
}

void ObjectStore::shut_down() {
    // The flag is set before the first destructor runs, so game code in it cannot create objects
    // that would escape this loop.
    shutting_down_ = true;
    for (const ObjectId id : bodies_.all()) destroy(id);
}

Player ObjectStore::add_player(std::string_view name, Vec3 pos) {
    const ObjectId id = create(pos, nullptr);
    if (id == ObjectId::none) return {};
    // The view points into the set player_names_, whose strings stay where they are as it grows.
    outfits_[slot_of(id)].player_name = *player_names_.emplace(name).first;
    actors_[slot_of(id)].hp = player_max_hp;
    return Player(Object(*this, id));
}

void ObjectStore::remove_player(ObjectId id) {
    if (is_entity(id)) return;
    destroy(id);
    request_cleanup_for_arrivals();
}

Object ObjectStore::add_entity(Vec3 pos, std::string_view name, std::string_view staticdata) {
    const EntityDef* def = registry_.entity_def(name);
    // An unregistered name gives a null handle, and a negative hp_max starts the entity at 0.
    return def ? activate(*def, {.pos = pos, .hp = std::max(0.0, def->hp_max), .data = staticdata}) : Object();
}

Object ObjectStore::add_item(Vec3 pos, ItemStack stack) {
    return stack.empty() ? Object() : add_entity(pos, dropped_item_name, stack.to_string());
}

void ObjectStore::inside_radius(Vec3 center, double radius, std::vector<Object>& found) {
    found.clear();
    // Written as a negation so that a NaN radius is turned away too, which radius < 0 would let
    // through.
    if (!center.is_finite() || !(radius >= 0)) return;
    for (const ObjectId id : bodies_.inside_radius(center, radius)) found.emplace_back(*this, id);
}

std::size_t ObjectStore::count_inside_radius(Vec3 center, double radius, const EntityDef& type,
                                             bool (*counts)(Object)) {
    std::size_t count = 0;
    if (!center.is_finite() || !(radius >= 0)) return count;
    bodies_.visit_inside_radius(center, radius, type, [&](ObjectId id) { count += counts({*this, id}); });
    return count;
}

std::vector<Object> ObjectStore::all() {
    std::vector<Object> objects;
    objects.reserve(count());
    for (const ObjectId id : bodies_.all()) objects.emplace_back(*this, id);
    return objects;
}

Object ObjectStore::with_serial(std::uint64_t serial) {
    return {*this, bodies_.with_serial(serial)};
}

ObjectDetails ObjectStore::inspect(ObjectId id) {
    if (!exists(id)) return {};
    ObjectDetails details{.texture_mod = outfits_[slot_of(id)].texture_mod};
    const bool is_item = Object(*this, id).entity_name() == dropped_item_name;
    details.data = staticdata(id);
    if (is_item) details.item = ItemStack(details.data);
    return details;
}

void ObjectStore::remove(ObjectId id) {
    // The exchange marks the object and tells whether it was marked before, so an id is queued
    // only once however often it is removed. The destruction itself waits for clean_up.
    if (!is_entity(id) || std::exchange(actors_[slot_of(id)].removed, true)) return;
    removed_.push_back(id);
    guard_.request_cleanup();
}

void ObjectStore::punch(ObjectId id, const Punch& punch) {
    if (is_removed(id)) return;
    const Slot slot = slot_of(id);
    set_hp(id, actors_[slot].hp - damage(slot, punch));
    // The entity is looked up after set_hp, so on_punch depends on what is left of it once the
    // damage is done. It runs for a punch of 0 damage too.
    if (Entity* target = entity(id)) guard_.run(actors_[slot].mod, [&] { target->on_punch(punch); });
}

void ObjectStore::rightclick(ObjectId id, const Player& clicker) {
    if (is_removed(id)) return;
    if (Entity* target = entity(id)) guard_.run(actors_[slot_of(id)].mod, [&] { target->on_rightclick(clicker); });
}

ObjectId ObjectStore::create(Vec3 pos, const EntityDef* def) {
    const ObjectId id = in_world(pos) && !shutting_down_ ? bodies_.create(pos, def) : ObjectId::none;
    if (id == ObjectId::none) return id;
    const Slot slot = slot_of(id);
    // A slot is either an old one, whose entries are overwritten, or the next one past the end,
    // for which all three tables grow together. They must keep the same length, as each is indexed
    // by slot.
    if (slot == actors_.size()) {
        actors_.emplace_back();
        outfits_.emplace_back();
        next_turns_.emplace_back();
    }
    actors_[slot] = {.def = def, .last_turn = tick_};
    next_turns_[slot] = tick_ + 1;
    return id;
}

Object ObjectStore::activate(const EntityDef& def, const StoredEntity& state) {
    const ObjectId id = create(state.pos, &def);
    if (id == ObjectId::none) return {};
    const Slot slot = slot_of(id);
    const Object object(*this, id);
    actors_[slot].mod = registry_.entity_owner(def.name);
    actors_[slot].hp = state.hp;
    bodies_.set_velocity(slot, state.velocity);
    bodies_.set_yaw(slot, state.yaw);

    // The data is kept before any game code runs and erased as the last act of the callback. If
    // create or on_activate throws, the erase is skipped and the string remains to be stored as it
    // came.
    unread_data_.insert_or_assign(slot, std::string(state.data));
    guard_.run(actors_[slot].mod, [&] {
        request_cleanup_for_arrivals();
        if (std::unique_ptr<Entity> created = def.create ? def.create() : nullptr) {
            // The reference is to the entity on the heap, not to its entry in actors_, so it holds
            // even if on_activate adds objects and the table moves.
            Entity& entity = *created;
            actors_[slot].entity = std::move(created);
            entity.object = object;
            entity.on_activate(state.data);
        }
        unread_data_.erase(slot);
    });
    return object;
}

void ObjectStore::take_turn(ObjectId id) {
    if (is_removed(id)) return;
    Actor& actor = actors_[slot_of(id)];
    // Unsigned subtraction stays right when the tick wraps: from 4294967295 to 1 it gives 2.
    const Tick gathered = tick_ - actor.last_turn;
    if (!actor.entity || gathered < actor.interval) return;
    // Both ticks are written before on_step, since the callback may add objects and move actors_,
    // which would leave the actor reference dangling. on_step gets the time since the last turn: 2
    // ticks at 20 steps a second are 0.1 s.
    actor.last_turn = tick_;
    next_turns_[slot_of(id)] = tick_ + actor.interval;
    Entity& entity = *actor.entity;
    guard_.run(actor.mod, [&] { entity.on_step(static_cast<Seconds>(gathered) / steps_per_second); });
}

// Without armor only the group fleshy hurts, at 100 percent; with armor each group counts by its
// own percentage. A punch of 8 fleshy against armor of 50 sums to 4, and after half the punch
// interval 2 of that remain.
double ObjectStore::damage(Slot slot, const Punch& punch) const {
    const EntityDef* def = actors_[slot].def;
    const std::optional<Groups>& armor = outfits_[slot].armor;
    if ((def && def->groups["immortal"] != 0) || (armor && (*armor)["immortal"] != 0)) return 0;

    double sum = 0;
    for (const auto& [group, amount] : punch.tool.damage_groups) {
        const int percentage = armor ? (*armor)[group] : group == "fleshy" ? 100 : 0;
        sum += amount * percentage / 100;
    }
    const Seconds waited = std::max(0.0, punch.time_from_last_punch), interval = punch.tool.full_punch_interval;
    // The division is reached only when the interval exceeds a wait of at least 0, so it cannot be
    // by zero.
    return waited < interval ? sum * (waited / interval) : sum;
}

void ObjectStore::request_cleanup_for_arrivals() {
    if (bodies_.has_arrivals()) guard_.request_cleanup();
}

// Destructors and the entities that are stored here run game code, which may leave more to clean up.
void ObjectStore::clean_up() {
    // Returning early leaves both queues as they are, so held work is still there for a later
    // call.
    if (cleanup_held_ || shutting_down_) return;
    while (!removed_.empty() || bodies_.has_arrivals()) {
        // The list is swapped out before the walk, so ids that destructors add land in a fresh
        // list instead of the one being iterated, and the while loop takes them up.
        for (const ObjectId id : std::exchange(removed_, {})) destroy(id);
        for (const ObjectId id : bodies_.take_arrivals()) store_if_stray(id);
    }
}

// The entity is destroyed last, when its handle is null already and the tables are in order.
void ObjectStore::destroy(ObjectId id) {
    // An id may come here again after its object is gone, and then nothing happens, even if the
    // slot has a new owner, since ids are not reused.
    if (!exists(id)) return;
    const Slot slot = slot_of(id);
    // The local takes over the entity, so its slot is blank and free before the destructor runs
    // under its mod's guard at the end.
    Actor actor = std::exchange(actors_[slot], {});
    outfits_[slot] = {};
    unread_data_.erase(slot);
    bodies_.destroy(slot);
    if (actor.entity) guard_.run(actor.mod, [&] { actor.entity.reset(); });
}

}  // namespace orvane::engine
