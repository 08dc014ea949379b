#pragma once

#include <string>

#include "zelk/core/definition.h"
#include "zelk/environments/description.h"

namespace orvane::zelk {

enum class GraphicsMode { sprite_2d, model_3d };

struct GraphicsInfo {
    GraphicsMode mode = GraphicsMode::model_3d;
    Box collisionbox = full_node_box;
    Appearance look;
};

// A registered definition and what is derived from it once. All mobs of the kind share it, and it never changes.
struct MobKind {
    std::string name;  // "<modname>:<name>"
    MobDefinition data;
    GraphicsInfo graphics;
    Body body;
};

}  // namespace orvane::zelk
