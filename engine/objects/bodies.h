#pragma once

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "engine/objects/physics.h"
#include "engine/objects/spatial_index.h"

namespace orvane::engine {

// Where objects are and how they move. It calls no game code and trusts its arguments.
//
// Only bodies that are awake are moved, and only those without a parent are in the index: an attached body has no
// position of its own, and is found through whatever carries it.
class Bodies {
public:
    Bodies(const ContentRegistry& registry, const VoxelMap& map) : physics_(registry, map) {}

    // A body without a definition is a player's. None when every slot is taken.
    ObjectId create(Vec3 pos, const EntityDef*);
    void destroy(Slot);

    bool exists(ObjectId id) const {
        return id != ObjectId::none && slot_of(id) < bodies_.size() && bodies_[slot_of(id)].id == id;
    }
    const Body& operator[](Slot slot) const { return bodies_[slot]; }
    std::size_t size() const { return bodies_.size() - free_slots_.size(); }

    // Always in the world, also where an offset points beyond its edge.
    Vec3 position(Slot slot) const {
        const Body& body = bodies_[slot];
        return body.parent == no_slot ? body.pos : carried_position(slot);
    }
    double yaw(Slot) const;

    void set_position(Slot, Vec3);
    void set_velocity(Slot, Vec3);
    void set_acceleration(Slot, Vec3);
    void set_yaw(Slot, double);
    void set_stepheight(Slot, double);

    // Does nothing if the body would come to carry itself.
    void attach(Slot, Slot parent, Vec3 offset);
    void detach(Slot);

    // The body at the top of a chain of attachments.
    Slot root(Slot slot) const {
        while (bodies_[slot].parent != no_slot) slot = bodies_[slot].parent;
        return slot;
    }

    // Each of these gives ids in the order of creation.
    std::vector<ObjectId> all() const;
    std::vector<ObjectId> rooted_in(ChunkPos) const;
    std::vector<ObjectId> family(Slot) const;                                // a body and all that it carries
    const std::vector<ObjectId>& inside_radius(Vec3 center, double radius);  // valid until the next search

    // Shows `visit` the id of each body of the type at most `radius` away, in no particular order.
    template <typename Visit>
    void visit_inside_radius(Vec3 center, double radius, const EntityDef& type, Visit&& visit) const {
        const Bounds roots = roots_near(center, radius);
        index_.for_cells(roots.nodes(), [&](const std::vector<Slot>& cell) {
            for (const Slot top : cell) {
                if (!roots.contains(bodies_[top].pos)) continue;
                for_family(top, [&](Slot slot) {
                    if (frames_[slot].def == &type && (position(slot) - center).length_squared() <= radius * radius) {
                        visit(bodies_[slot].id);
                    }
                });
            }
        });
    }

    ObjectId with_serial(std::uint64_t) const;

    // One server step.
    void move_all();

    // Makes the bodies near these nodes look at the map again before they next move.
    void disturb(const Area&);

    // The bodies that have come into another chunk since the last call. Some may be gone.
    std::vector<ObjectId> take_arrivals() { return std::exchange(arrivals_, {}); }
    bool has_arrivals() const { return !arrivals_.empty(); }

private:
    // What a move seldom needs.
    struct Frame {
        const EntityDef* def = nullptr;
        double stepheight = 0;
        double yaw = 0;
        Slot previous_sibling = no_slot;
    };

    Vec3 carried_position(Slot) const;

    // Where the root of any body within the radius must be.
    Bounds roots_near(Vec3 center, double radius) const {
        constexpr double rounding = 1e-6;
        const Vec3 reach = attachment_reach_ + Bounds::cube(radius + rounding).max;
        return {center - reach, center + reach};
    }

    Vec3 offset_from_root(Slot slot) const {
        Vec3 offset;
        for (; bodies_[slot].parent != no_slot; slot = bodies_[slot].parent) offset += bodies_[slot].pos;
        return offset;
    }

    // Visits a body, then all that it carries.
    template <typename Visit>
    void for_family(Slot top, Visit&& visit) const {
        for (Slot slot = top;;) {
            visit(slot);
            if (bodies_[slot].first_child != no_slot) {
                slot = bodies_[slot].first_child;
                continue;
            }
            while (slot != top && bodies_[slot].next_sibling == no_slot) slot = bodies_[slot].parent;
            if (slot == top) return;
            slot = bodies_[slot].next_sibling;
        }
    }

    void wake(Slot);
    void note_physical_reach(Slot);
    void put_to_sleep(Slot slot) { awake_[slot / 64] &= ~(std::uint64_t{1} << slot % 64); }
    void forget_room(Slot);
    void wake_disturbed();
    void move(Slot);
    void move_beyond_room(Slot, Vec3 way);
    void note_attachment_reach(Slot);
    void enter_index(Slot);
    void unlink(Slot);

    std::vector<Body> bodies_;
    std::vector<Frame> frames_;
    std::vector<std::uint64_t> awake_;  // a bit for each slot
    std::vector<Slot> free_slots_;
    std::vector<ObjectId> by_age_;  // with some that are gone
    std::uint64_t last_serial_ = 0;

    SpatialIndex index_;
    Vec3 attachment_reach_;  // the furthest that any body has been from its root
    std::vector<ObjectId> found_;
    std::vector<ObjectId> arrivals_;

    Physics physics_;
    int physical_reach_ = 0;                           // no body's moves depend on a node further from it than this
    std::set<std::pair<NodePos, NodePos>> disturbed_;  // areas of whole cells
};

}  // namespace orvane::engine
