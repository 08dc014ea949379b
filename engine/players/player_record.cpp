/*
 * Turns a player's record into bytes and back, both ways taking the fields in the same order,
 * since no field is written with its name.
 */
#include "engine/players/player_record.h"

#include "engine/core/bytes.h"

namespace orvane::engine {

std::string PlayerRecord::encode() const {
    ByteWriter out;
    out.vec3(pos);
    out.f64(yaw);
    out.f64(hp);
    out.integer(wield_slot);
    out.count(privileges.size());
    for (const std::string& privilege : privileges) out.text(privilege);
    out.lists(lists);
    return out.take();
}

PlayerRecord PlayerRecord::decode(std::string_view bytes) {
    ByteReader in(bytes);
    // Braces evaluate their initializers from left to right, so these reads keep the order of
    // encode()'s writes.
    PlayerRecord record{.pos = in.vec3(), .yaw = in.f64(), .hp = in.f64(), .wield_slot = in.integer()};
    for (std::size_t left = in.length(); left > 0; --left) record.privileges.emplace(in.text());
    record.lists = in.lists();
    ByteReader::require(in_world(record.pos), "the position is outside the world");
    // Without this, extra bytes after the lists would go unnoticed.
    ByteReader::require(in.at_end(), "it goes on after its end");
    return record;
}

}  // namespace orvane::engine
