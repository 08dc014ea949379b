#pragma once

#include <string>
#include <vector>

#include "zelk/utils/settings.h"

namespace orvane::zelk {

// Where structures of one sort have been built in this world. The list is kept in a world setting, so that they keep
// their distance from each other across restarts. What cannot be read of it is forgotten.
class BuildingSites {
public:
    BuildingSites(WorldSettings&, std::string setting_name);

    // False when a site is nearer than `distance`.
    bool checkdistance(NodePos, double distance) const;

    void add(NodePos);

private:
    void store();

    WorldSettings& settings_;
    std::string setting_name_;
    std::vector<Vec3> positions_;
};

}  // namespace orvane::zelk
