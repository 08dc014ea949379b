/*
 * Keeps bodies in slots that are used again, under ids that join a slot to a serial number, so an
 * old id no longer matches once its slot is reused. Bodies form trees: a root's `pos` is in the
 * world and indexed, while that of a carried body is an offset from its parent. attach() and
 * detach() switch a body between the two, and searches find roots first, then their families.
 * `by_age_` stays sorted by serial, which gives the order of creation.
 */
#include "engine/objects/bodies.h"

#include <algorithm>

namespace orvane::engine {

ObjectId Bodies::create(Vec3 pos, const EntityDef* def) {
    if (free_slots_.empty()) {
        if (bodies_.size() == no_slot) return ObjectId::none;
        free_slots_.push_back(static_cast<Slot>(bodies_.size()));
        bodies_.emplace_back();
        frames_.emplace_back();
        awake_.resize(bodies_.size() / 64 + 1);
    }
    const Slot slot = free_slots_.back();
    free_slots_.pop_back();

    const ObjectId id = make_id(++last_serial_, slot);
    bodies_[slot] = {
        .id = id, .pos = pos, .is_player = !def, .faces_movement = def && def->automatic_face_movement_dir};
    frames_[slot] = {.def = def, .stepheight = def ? def->stepheight : 0};
    by_age_.push_back(id);
    note_physical_reach(slot);
    enter_index(slot);
    return id;
}

// Children are let go first, while their positions can still be worked out from this body. They
// stay in the world as roots.
void Bodies::destroy(Slot slot) {
    while (bodies_[slot].first_child != no_slot) detach(bodies_[slot].first_child);
    unlink(slot);
    index_.erase(slot);
    put_to_sleep(slot);
    bodies_[slot].id = ObjectId::none;
    free_slots_.push_back(slot);
    // Prunes once more than half of the entries are gone: with 5 entries and 2 bodies left, 5 > 4.
    // The id must be cleared and the slot freed before this.
    if (by_age_.size() > 2 * size()) std::erase_if(by_age_, [this](ObjectId id) { return !exists(id); });
}

void Bodies::attach(Slot slot, Slot parent, Vec3 offset) {
    // Walks up from the new parent. Meeting `slot` there, even as the parent itself, means a loop
    // in which root() would never end.
    for (Slot above = parent; above != no_slot; above = bodies_[above].parent) {
        if (above == slot) return;
    }
    unlink(slot);
    index_.erase(slot);
    put_to_sleep(slot);

    bodies_[slot].pos = offset;
    bodies_[slot].parent = parent;
    const Slot next = std::exchange(bodies_[parent].first_child, slot);
    bodies_[slot].next_sibling = next;
    if (next != no_slot) frames_[next].previous_sibling = slot;
    note_attachment_reach(slot);
}

void Bodies::detach(Slot slot) {
    if (bodies_[slot].parent == no_slot) return;
    // Read before unlink(), which cuts the tie to the parent that the offset is measured from.
    const Vec3 pos = position(slot);
    unlink(slot);
    bodies_[slot].pos = pos;
    enter_index(slot);
    forget_room(slot);
    note_attachment_reach(slot);
}

std::vector<ObjectId> Bodies::all() const {
    std::vector<ObjectId> ids;
    ids.reserve(size());
    std::ranges::copy_if(by_age_, std::back_inserter(ids), [this](ObjectId id) { return exists(id); });
    return ids;
}

std::vector<ObjectId> Bodies::rooted_in(ChunkPos chunk) const {
    std::vector<ObjectId> ids;
    index_.for_cells(chunk.area(), [&](const std::vector<Slot>& cell) {
        for (const Slot top : cell) for_family(top, [&](Slot member) { ids.push_back(bodies_[member].id); });
    });
    std::ranges::sort(ids);
    return ids;
}

std::vector<ObjectId> Bodies::family(Slot top) const {
    std::vector<ObjectId> ids;
    for_family(top, [&](Slot member) { ids.push_back(bodies_[member].id); });
    std::ranges::sort(ids);
    return ids;
}

const std::vector<ObjectId>& Bodies::inside_radius(Vec3 center, double radius) {
    found_.clear();
    const auto consider = [&](Slot slot) {
        if ((position(slot) - center).length_squared() <= radius * radius) found_.push_back(bodies_[slot].id);
    };

    // Widened by the reach of attachments, so that a root outside the radius is still found when
    // it carries a body inside.
    const Bounds roots = roots_near(center, radius);
    const Area area = roots.nodes();

    // With a good share of all objects in range, to go through them by age is cheaper than to sort them.
    std::size_t candidates = 0;
    if (radius > chunk_size / 2) index_.for_cells(area, [&](const auto& cell) { candidates += cell.size(); });
    // With 1000 entries, 126 candidates are enough, as 8 * 126 is 1008. A small radius leaves the
    // count at 0 and goes on to the index.
    if (8 * candidates > by_age_.size()) {
        for (const ObjectId id : by_age_) {
            if (exists(id)) consider(slot_of(id));
        }
        return found_;
    }

    index_.for_cells(area, [&](const std::vector<Slot>& cell) {
        for (const Slot top : cell) __builtin_prefetch(&bodies_[top].pos);
        for (const Slot top : cell) {
            if (roots.contains(bodies_[top].pos)) for_family(top, consider);
        }
    });
    std::ranges::sort(found_);
    return found_;
}

// Kept apart, so that the position of a body that nothing carries is read in place. Most carried bodies hang from a
// root, as a lifebar from its mob, and skip the walk up the chain; their sums are those of the walk.
Vec3 Bodies::carried_position(Slot slot) const {
    const Body& body = bodies_[slot];
    const Body& parent = bodies_[body.parent];
    // The sum starts from zero as in offset_from_root(), so that both returns round alike.
    if (parent.parent == no_slot) return whole_world.clamp(parent.pos + (Vec3{} + body.pos));
    return whole_world.clamp(bodies_[root(slot)].pos + offset_from_root(slot));
}

ObjectId Bodies::with_serial(std::uint64_t serial) const {
    // With serials 3, 5 and 9 in the list, a search for 4 lands on 5 and gives none.
    const auto found = std::ranges::lower_bound(by_age_, serial, {}, serial_of);
    return found != by_age_.end() && serial_of(*found) == serial && exists(*found) ? *found : ObjectId::none;
}

void Bodies::note_attachment_reach(Slot slot) {
    for_family(slot, [&](Slot member) {
        const Vec3 away = offset_from_root(member);
        // Kept for each axis and only raised here: an offset of (-2, 1, 0) turns a reach of (1, 3,
        // 0) into (2, 3, 0).
        attachment_reach_ = highest(attachment_reach_, highest(away, away * -1));
    });
}

void Bodies::enter_index(Slot slot) {
    const Body& body = bodies_[slot];
    if (index_.place(slot, to_node(body.pos))) arrivals_.push_back(body.id);
}

// Takes a body out of its parent's list of children; where it was the first, the parent's
// `first_child` moves on to the next. `pos` is left as an offset, so a caller that keeps the body
// has to set it.
void Bodies::unlink(Slot slot) {
    const Slot parent = std::exchange(bodies_[slot].parent, no_slot);
    if (parent == no_slot) return;
    const Slot previous = std::exchange(frames_[slot].previous_sibling, no_slot);
    const Slot next = std::exchange(bodies_[slot].next_sibling, no_slot);
    (previous != no_slot ? bodies_[previous].next_sibling : bodies_[parent].first_child) = next;
    if (next != no_slot) frames_[next].previous_sibling = previous;
}

}  // namespace orvane::engine
