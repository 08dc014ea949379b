// What a handle reads and writes. Whatever the game passes is checked here, and trusted from here on.
#include <algorithm>

#include "engine/objects/object_store.h"

namespace orvane::engine {

bool ObjectStore::is_removed(ObjectId id) const {
    // An entity can be flagged as removed while its slot still holds it, so exists() alone would
    // not tell.
    return !exists(id) || actors_[slot_of(id)].removed;
}

Entity* ObjectStore::entity(ObjectId id) const {
    return exists(id) ? actors_[slot_of(id)].entity.get() : nullptr;
}

const EntityDef* ObjectStore::entity_def(ObjectId id) const {
    return exists(id) ? actors_[slot_of(id)].def : nullptr;
}

std::string_view ObjectStore::player_name(ObjectId id) const {
    return exists(id) && !is_entity(id) ? outfits_[slot_of(id)].player_name : std::string_view();
}

std::optional<Vec3> ObjectStore::position(ObjectId id) const {
    // Nothing, rather than a zero vector, since the origin is a place where an object can be.
    if (!exists(id)) return std::nullopt;
    return bodies_.position(slot_of(id));
}

void ObjectStore::set_position(ObjectId id, Vec3 pos) {
    if (!exists(id) || !in_world(pos)) return;
    bodies_.set_position(slot_of(id), pos);
    // The new place may lie in a chunk that is not loaded. Nothing is stored away here; a cleanup
    // is only requested.
    request_cleanup_for_arrivals();
}

Vec3 ObjectStore::velocity(ObjectId id) const {
    return exists(id) ? bodies_[slot_of(id)].velocity : Vec3{};
}

void ObjectStore::set_velocity(ObjectId id, Vec3 velocity) {
    // Players are left alone, and a vector with an infinite or NaN component changes nothing.
    if (is_entity(id) && velocity.is_finite()) bodies_.set_velocity(slot_of(id), velocity);
}

Vec3 ObjectStore::acceleration(ObjectId id) const {
    return exists(id) ? bodies_[slot_of(id)].acceleration : Vec3{};
}

void ObjectStore::set_acceleration(ObjectId id, Vec3 acceleration) {
    if (is_entity(id) && acceleration.is_finite()) bodies_.set_acceleration(slot_of(id), acceleration);
}

double ObjectStore::yaw(ObjectId id) const {
    return exists(id) ? bodies_.yaw(slot_of(id)) : 0;
}

void ObjectStore::set_yaw(ObjectId id, double yaw) {
    if (exists(id) && std::isfinite(yaw)) bodies_.set_yaw(slot_of(id), yaw);
}

void ObjectStore::set_stepheight(ObjectId id, double height) {
    if (is_entity(id) && std::isfinite(height)) bodies_.set_stepheight(slot_of(id), height);
}

void ObjectStore::set_step_interval(ObjectId id, Seconds interval) {
    if (!is_entity(id) || !std::isfinite(interval)) return;
    constexpr std::int64_t max_steps = 1'000'000'000;  // far less than a Tick takes to wrap
    Actor& actor = actors_[slot_of(id)];
    actor.interval = static_cast<Tick>(std::min(steps_in(interval), max_steps));
    // The next turn comes one interval after the last, but no sooner than the coming tick. With
    // the last turn at 100 and the clock at 107, an interval of 5 gives 100 + max(5, 8) = 108, and
    // one of 20 gives 120.
    const Tick gathered = tick_ - actor.last_turn;
    next_turns_[slot_of(id)] = actor.last_turn + std::max(actor.interval, gathered + 1);
}

double ObjectStore::hp(ObjectId id) const {
    return exists(id) ? actors_[slot_of(id)].hp : 0;
}

void ObjectStore::set_hp(ObjectId id, double hp) {
    if (!exists(id) || !std::isfinite(hp)) return;
    double& current = actors_[slot_of(id)].hp;
    if (is_entity(id)) {
        // Entities have no upper limit, and reaching zero calls no death callback.
        current = std::max(0.0, hp);
        return;
    }
    // Worked out before the new value is stored, and only for a crossing from above zero, so that
    // setting a dead player to 0 again is not a second death.
    const bool dies = current > 0 && hp <= 0;
    current = std::clamp(hp, 0.0, player_max_hp);
    // Comes last, so that the callback already finds the new hit points and nothing here uses
    // `current` after it.
    if (dies && on_death_) on_death_(Player(Object(*this, id)));
}

void ObjectStore::set_armor_groups(ObjectId id, const Groups& armor) {
    if (exists(id)) outfits_[slot_of(id)].armor = armor;
}

// The rotation would only matter to a renderer.
void ObjectStore::attach(ObjectId id, ObjectId parent, Vec3 offset, Vec3 rotation) {
    constexpr double units_per_node = 10;
    // Scaled before the check, so that in_world() judges nodes: an offset of 15 becomes 1.5.
    offset = offset / units_per_node;
    if (exists(id) && exists(parent) && in_world(offset) && rotation.is_finite()) {
        bodies_.attach(slot_of(id), slot_of(parent), offset);
    }
}

void ObjectStore::detach(ObjectId id) {
    if (!exists(id)) return;
    bodies_.detach(slot_of(id));
    // Once detached, an entity belongs to the chunk of its own position, which may not be loaded
    // even if its carrier's is.
    request_cleanup_for_arrivals();
}

ObjectId ObjectStore::parent(ObjectId id) const {
    const Slot parent = exists(id) ? bodies_[slot_of(id)].parent : no_slot;
    return parent != no_slot ? bodies_[parent].id : ObjectId::none;
}

void ObjectStore::set_texture_mod(ObjectId id, std::string_view modifier) {
    if (exists(id)) outfits_[slot_of(id)].texture_mod = modifier;
}

}  // namespace orvane::engine
