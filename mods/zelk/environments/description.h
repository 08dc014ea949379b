#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/node.h"
#include "platform/space.h"

namespace orvane::zelk {

struct Surfaces {
    std::vector<std::string> good;
    std::vector<std::string> possible;  // tolerated
};

// Where a kind of mob may be. Nodes are given by name or as "group:NAME".
struct EnvironmentDescription {
    std::vector<std::string> media;    // what its body may be in
    std::optional<Surfaces> surfaces;  // without them, every walkable node is good

    // The band that a flyer or swimmer keeps to: above the surface in air, and as absolute heights in other media.
    double min_height_above_ground = 0;
    double max_height_above_ground = 0;
};

// A registered description, with its node lists resolved.
struct Environment {
    EnvironmentDescription description;
    const NodeSet& media;
    const NodeSet& good;
    const NodeSet& possible;
};

// As much of a mob as it takes to judge a position for it.
struct Body {
    Box collisionbox;
    const Environment& environment;
    bool canfly = false;
};

}  // namespace orvane::zelk
