#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "zelk/core/dynamic_data.h"
#include "zelk/utils/services.h"

namespace orvane::zelk {

struct PathName {
    std::string ownername, pathname;
};

// The paths that players have laid, by owner and name. Every change is saved at once.
class PathStore {
public:
    struct Path {
        bool locked = false;  // no longer offered for new points
        std::shared_ptr<std::vector<Vec3>> points = std::make_shared<std::vector<Vec3>>();  // never empty once stored
    };

    explicit PathStore(Services& zelk_rtd) : settings_(zelk_rtd.settings) {}

    void load();

    const Path* find(std::string_view owner, std::string_view name) const;
    Waypoints getpoints(std::string_view owner, std::string_view name) const;

    // The player's own paths, or for an administrator everybody's, sorted by owner and name.
    std::vector<PathName> get_pathlist(std::string_view player, bool isadmin) const;
    std::vector<std::string> get_editable_path_names(std::string_view player) const;

    // Starts the path if there is none of that name. It does not mind a lock.
    void add_point(const PathName&, Vec3 point);

    // These two are for a path that exists.
    void set_locked(const PathName&, bool locked);
    void erase(const PathName&);

private:
    using Paths = std::map<std::string, Path, std::less<>>;

    void save() const;

    WorldSettings& settings_;
    std::map<std::string, Paths, std::less<>> users_;
};

}  // namespace orvane::zelk
