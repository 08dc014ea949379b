/*
 * Turns an entity's record into bytes and back, with read() and write() bound to the same order of
 * fields.
 */
#include "engine/objects/stored_entity.h"

namespace orvane::engine {

StoredEntity StoredEntity::read(ByteReader& reader) {
    // Initialisers in braces are evaluated from left to right, so the fields are read in the order
    // written here.
    const StoredEntity entity{.name = reader.text(),
                              .pos = reader.vec3(),
                              .velocity = reader.vec3(),
                              .yaw = reader.f64(),
                              .hp = reader.f64(),
                              .data = reader.text()};
    ByteReader::require(in_world(entity.pos), "an entity lies outside the world");
    // Put this way round, the test also turns down NaN.
    ByteReader::require(entity.hp >= 0, "an entity has negative hit points");
    return entity;
}

void StoredEntity::write(ByteWriter& writer) const {
    writer.text(name);
    writer.vec3(pos);
    writer.vec3(velocity);
    writer.f64(yaw);
    writer.f64(hp);
    writer.text(data);
}

}  // namespace orvane::engine
