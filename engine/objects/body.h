#pragma once

#include <cstdint>

#include "engine/objects/bounds.h"
#include "engine/step.h"
#include "platform/object.h"

namespace orvane::engine {

// An object's place in the tables. It is used again once the object is gone.
using Slot = std::uint32_t;
inline constexpr int slot_bits = 24;
inline constexpr Slot no_slot = (Slot{1} << slot_bits) - 1;

// An id is the object's serial number above its slot, so ids are never reused and sort by creation.
constexpr ObjectId make_id(std::uint64_t serial, Slot slot) {
    return static_cast<ObjectId>(serial << slot_bits | slot);
}

constexpr Slot slot_of(ObjectId id) {
    return static_cast<std::uint64_t>(id) & no_slot;
}

constexpr std::uint64_t serial_of(ObjectId id) {
    return static_cast<std::uint64_t>(id) >> slot_bits;
}

// All that an ordinary move or a search reads of an object.
struct Body {
    ObjectId id = ObjectId::none;
    Vec3 pos;  // of an attached body: its offset from the parent
    Slot parent = no_slot;
    Slot first_child = no_slot;
    Slot next_sibling = no_slot;
    bool is_player = false;
    bool faces_movement = false;
    bool grounded = false;  // it stands on a floor that carries it anywhere in its room
    bool turned = false;    // its yaw is that of the heading, which is only worked out when somebody asks
    double heading_x = 0, heading_z = 0;
    Vec3 velocity, acceleration;
    Bounds room = nowhere;  // where it can go without meeting a node or leaving its cell of the index
};

}  // namespace orvane::engine
