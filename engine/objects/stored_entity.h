#pragma once

#include <string_view>

#include "engine/core/bytes.h"

namespace orvane::engine {

// What remains of an entity while it is not active. It does not own its texts.
struct StoredEntity {
    std::string_view name;
    Vec3 pos;
    Vec3 velocity;
    double yaw = 0;
    double hp = 0;
    std::string_view data;

    static StoredEntity read(ByteReader&);
    void write(ByteWriter&) const;
};

}  // namespace orvane::engine
