// How bodies move. Most moves stay within the room that the last look at the map found free, and read no node.
#include <bit>

#include "engine/objects/bodies.h"

namespace orvane::engine {
namespace {

// A body that is slower than this over the ground keeps its yaw.
constexpr double min_heading_speed = 1e-3;

// Far beyond any use, yet no sum of velocities and accelerations can overflow.
constexpr Bounds sane_rates = Bounds::cube(1e100);

}  // namespace

// The angle is worked out here and not in move, so a body that turns each step costs no atan2
// until somebody asks. A heading of x 0, z 1 gives pi/2, and x 1, z 0 gives 0.
double Bodies::yaw(Slot slot) const {
    const Body& body = bodies_[slot];
    return body.turned ? std::atan2(body.heading_z, body.heading_x) : frames_[slot].yaw;
}

// A yaw set by hand drops the heading, but a body that faces its movement takes a new one at its
// next move over the ground above min_heading_speed.
void Bodies::set_yaw(Slot slot, double yaw) {
    bodies_[slot].turned = false;
    frames_[slot].yaw = yaw;
}

// An attached body's pos is an offset from its parent, so a world position must not overwrite it.
// After a jump the old room says nothing about the nodes around the new place, hence forget_room.
void Bodies::set_position(Slot slot, Vec3 pos) {
    Body& body = bodies_[slot];
    if (body.parent != no_slot || body.pos == pos) return;
    body.pos = pos;
    enter_index(slot);
    forget_room(slot);
}

void Bodies::set_velocity(Slot slot, Vec3 velocity) {
    if (bodies_[slot].velocity == velocity) return;
    bodies_[slot].velocity = sane_rates.clamp(velocity);
    wake(slot);
}

void Bodies::set_acceleration(Slot slot, Vec3 acceleration) {
    if (bodies_[slot].acceleration == acceleration) return;
    bodies_[slot].acceleration = sane_rates.clamp(acceleration);
    wake(slot);
}

void Bodies::set_stepheight(Slot slot, double height) {
    if (std::exchange(frames_[slot].stepheight, height) == height) return;
    note_physical_reach(slot);
    wake(slot);
}

// Disturbed bodies come first, as that step drops stale rooms and sets awake bits that this walk
// must see. The walk uses a copy of each word, so a body put to sleep on the way does not upset
// it. Bit 3 of word 1 is slot 67.
void Bodies::move_all() {
    wake_disturbed();
    for (std::size_t word = 0; word < awake_.size(); ++word) {
        for (std::uint64_t bits = awake_[word]; bits != 0; bits &= bits - 1) {
            move(static_cast<Slot>(word * 64 + std::countr_zero(bits)));
        }
    }
}

void Bodies::disturb(const Area& area) {
    if (physical_reach_ == 0) return;
    const Area reached = widen(area, physical_reach_);
    // Rounding out to whole index cells lets many changes close together collapse into one entry,
    // which wake_disturbed handles at the next move_all.
    disturbed_.insert({SpatialIndex::cell_area(reached.min).min, SpatialIndex::cell_area(reached.max).max});
}

void Bodies::wake_disturbed() {
    for (const auto& [min, max] : disturbed_) {
        index_.for_cells({min, max}, [this](const std::vector<Slot>& cell) {
            for (const Slot slot : cell) forget_room(slot);
        });
    }
    disturbed_.clear();
}

void Bodies::wake(Slot slot) {
    if (bodies_[slot].parent == no_slot) awake_[slot / 64] |= std::uint64_t{1} << slot % 64;
}

void Bodies::forget_room(Slot slot) {
    // No point lies in nowhere, so the next move has to take the slow path. The body is woken too,
    // since the change may have taken the floor from under a sleeper.
    bodies_[slot].room = nowhere;
    wake(slot);
}

void Bodies::note_physical_reach(Slot slot) {
    const Frame& frame = frames_[slot];
    if (!frame.def || !frame.def->physical) return;
    // This maximum only grows here, so disturb widens by enough for the largest physical body
    // noted so far.
    physical_reach_ = std::max(physical_reach_, Physics::reach(frame.def->collisionbox, frame.stepheight));
}

inline void Bodies::move(Slot slot) {
    Body& body = bodies_[slot];
    const Vec3 start = body.pos, old_velocity = body.velocity;
    body.velocity += body.acceleration * step_length;
    // The mean of old and new velocity is exact under constant acceleration: from rest at -10 over
    // 0.1 s the speed becomes -1 and the way -0.05.
    const Vec3 way = (old_velocity + body.velocity) * (step_length / 2);

    // On a floor the downward part is dropped, and the speed it built up is zeroed below, so
    // gravity does not pile up while a body stands. The slow path gets the full way, fall
    // included.
    const bool carried = body.grounded && way.y < 0;
    const Vec3 goal = start + (carried ? way.with_y(0) : way);
    if (body.room.contains(goal)) [[likely]] {
        body.pos = goal;
        if (carried) body.velocity.y = 0;
        if (goal.y != start.y) body.grounded = false;
    } else {
        move_beyond_room(slot, way);
    }

    if (std::abs(body.velocity.x) + std::abs(body.velocity.z) > min_heading_speed) {
        if (!body.faces_movement) return;
        body.heading_x = body.velocity.x;
        body.heading_z = body.velocity.z;
        body.turned = true;
    } else if (body.pos == start && body.velocity == Vec3{} && old_velocity == Vec3{}) {
        put_to_sleep(slot);  // the next move would be this one again
    }
}

void Bodies::move_beyond_room(Slot slot, Vec3 way) {
    Body& body = bodies_[slot];
    const Frame& frame = frames_[slot];
    // The cell is taken before pos changes, so that the index is entered anew only if the move
    // crossed into another one.
    Area cell = SpatialIndex::cell_area(to_node(body.pos));
    if (frame.def && frame.def->physical) {
        physics_.move(body, way, frame.def->collisionbox, frame.stepheight);
    } else {
        body.pos += way;
        body.room = whole_world;
    }

    if (!whole_world.contains(body.pos)) {
        // Only the axes that ran past the edge lose their speed, so a body can still slide along
        // the border. They are found by comparing with pos before it is overwritten.
        const Vec3 edge = whole_world.clamp(body.pos);
        for (const auto axis : {&Vec3::x, &Vec3::y, &Vec3::z}) {
            if (body.pos.*axis != edge.*axis) body.velocity.*axis = 0;
        }
        body.pos = edge;
    }
    if (const NodePos node = to_node(body.pos); !cell.contains(node)) {
        enter_index(slot);
        cell = SpatialIndex::cell_area(node);
    }
    // Cutting the room to the cell forces every move out of the cell through this method, which
    // keeps the index right.
    body.room = body.room.within(Bounds::of(cell)).within(whole_world);
}

}  // namespace orvane::engine
