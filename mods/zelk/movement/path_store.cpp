/*
 * Keeps the players' paths in memory, by owner and then by name, and mirrors them in one world
 * setting. load() fills the maps from that setting, and each change writes the whole of it back
 * through save(). Lookups hand out the point lists themselves, not copies, so whoever holds one
 * sees points that are added later.
 */
#include "zelk/movement/path_store.h"

namespace orvane::zelk {
namespace {

constexpr std::string_view setting_key = "zelk_path_data";

// Anything but a record gives an empty span, so load() passes over absent or malformed data
// without a special case. The span points into the value, which must outlive it.
std::span<const Value::Record::value_type> fields_of(const Value& value) {
    if (const Value::Record* record = value.record()) return *record;
    return {};
}

PathStore::Path read_path(const Value& stored) {
    PathStore::Path path{.locked = stored["locked"] == Value(true)};
    if (const Value::List* points = stored["points"].list()) {
        for (const Value& point : *points) {
            if (const auto pos = point.position()) path.points->push_back(*pos);
        }
    }
    return path;
}

}  // namespace

void PathStore::load() {
    const Value stored = settings_.get_serialized(setting_key);
    for (const auto& [owner, user] : fields_of(stored["users"])) {
        Paths& paths = users_[owner];
        for (const auto& [name, stored_path] : fields_of(user["paths"])) {
            // A path without one readable point is dropped, which keeps the rule that a stored
            // path is never empty.
            if (Path path = read_path(stored_path); !path.points->empty()) paths[name] = std::move(path);
        }
    }
}

void PathStore::save() const {
    Value::Record users;
    for (const auto& [owner, paths] : users_) {
        Value::Record stored_paths;
        for (const auto& [name, path] : paths) {
            const Value::List points(path.points->begin(), path.points->end());
            stored_paths.emplace_back(name, Value::Record{{"locked", path.locked}, {"points", points}});
        }
        users.emplace_back(owner, Value::Record{{"paths", std::move(stored_paths)}});
    }
    settings_.set_serialized(setting_key, Value::Record{{"users", std::move(users)}});
}

const PathStore::Path* PathStore::find(std::string_view owner, std::string_view name) const {
    const auto user = users_.find(owner);
    if (user == users_.end()) return nullptr;
    const auto path = user->second.find(name);
    return path == user->second.end() ? nullptr : &path->second;
}

// The result shares ownership of the points, so a mob that walks the path keeps them after
// erase(). It is null for an unknown path.
Waypoints PathStore::getpoints(std::string_view owner, std::string_view name) const {
    const Path* path = find(owner, name);
    return path ? path->points : nullptr;
}

std::vector<PathName> PathStore::get_pathlist(std::string_view player, bool isadmin) const {
    std::vector<PathName> list;
    for (const auto& [owner, paths] : users_) {
        if (!isadmin && owner != player) continue;
        for (const auto& [name, path] : paths) list.push_back({owner, name});
    }
    return list;
}

std::vector<std::string> PathStore::get_editable_path_names(std::string_view player) const {
    std::vector<std::string> names;
    for (const PathName& own : get_pathlist(player, false)) {
        // find() cannot give null here, since the name has just been listed for the same owner.
        if (!find(player, own.pathname)->locked) names.push_back(own.pathname);
    }
    return names;
}

void PathStore::add_point(const PathName& path, Vec3 point) {
    // A new path is created empty and gets its first point in the same statement. The vector may
    // be shared, and push_back can invalidate iterators and references into it.
    users_[path.ownername][path.pathname].points->push_back(point);
    save();
}

void PathStore::set_locked(const PathName& path, bool locked) {
    // at() throws std::out_of_range for an unknown owner or name, where operator[] would create an
    // empty path.
    users_.at(path.ownername).at(path.pathname).locked = locked;
    save();
}

void PathStore::erase(const PathName& path) {
    users_.at(path.ownername).erase(path.pathname);
    save();
}

}  // namespace orvane::zelk
