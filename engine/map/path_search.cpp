#include "engine/map/path_search.h"

#include <cstdlib>
#include <optional>
#include <queue>
#include <unordered_map>

#include "engine/core/areas.h"

namespace orvane::engine {

namespace {

// A search gives up after this many places, which takes a few milliseconds.
constexpr std::size_t max_places = 30'000;

constexpr std::array<NodePos, 4> walking_steps{{{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}};

int distance(NodePos a, NodePos b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z);
}

// Where one can stand and step.
struct Footing {
    const Map& map;
    const ContentRegistry& registry;
    const PathLimits& limits;

    bool is_solid(NodePos pos) const { return registry.traits(map.content(pos)).walkable; }

    bool is_free(NodePos pos) const {
        const ContentId id = map.content(pos);
        return id != ContentId::ignore && !registry.traits(id).walkable;
    }

    std::optional<NodePos> ground_below(NodePos pos, int max_drop) const {
        for (int drop = 0; is_free(pos.below(drop)); ++drop) {
            if (is_solid(pos.below(drop + 1))) return pos.below(drop);
            if (drop >= max_drop) break;
        }
        return std::nullopt;
    }

    std::optional<NodePos> after_step(NodePos from, NodePos step) const {
        const NodePos ahead = from + step;
        if (!is_solid(ahead)) return ground_below(ahead, limits.max_drop);
        for (int jump = 1; jump <= limits.max_jump && is_free(from.above(jump)); ++jump) {
            if (!is_solid(ahead.above(jump))) return ground_below(ahead.above(jump), 0);
        }
        return std::nullopt;
    }
};

struct Place {
    NodePos previous;
    int cost;
};

struct Candidate {
    int estimate;   // of the whole way
    int remaining;  // of equals, the one nearest to the goal goes first
    NodePos pos;

    auto operator<=>(const Candidate&) const = default;
};

std::vector<NodePos> shortest_way(const Footing& footing, NodePos start, NodePos goal, const Area& bounds) {
    std::unordered_map<std::size_t, Place> places{{bounds.index(start), {start, 0}}};
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
    open.push({distance(start, goal), distance(start, goal), start});

    while (!open.empty() && open.top().pos != goal && places.size() < max_places) {
        const auto [estimate, remaining, pos] = open.top();
        open.pop();
        const int cost = estimate - remaining;
        if (cost > places.at(bounds.index(pos)).cost) continue;
        for (const NodePos step : walking_steps) {
            const std::optional<NodePos> next = footing.after_step(pos, step);
            if (!next || !bounds.contains(*next)) continue;
            const Place reached{pos, cost + distance(pos, *next)};
            const auto [known, is_new] = places.try_emplace(bounds.index(*next), reached);
            if (!is_new && known->second.cost <= reached.cost) continue;
            known->second = reached;
            open.push({reached.cost + distance(*next, goal), distance(*next, goal), *next});
        }
    }
    if (!places.contains(bounds.index(goal))) return {};

    std::vector<NodePos> way{goal};
    while (way.back() != start) way.push_back(places.at(bounds.index(way.back())).previous);
    std::ranges::reverse(way);
    return way;
}

}  // namespace

std::vector<NodePos> search_path(const Map& map, const ContentRegistry& registry, NodePos from, NodePos to,
                                 const PathLimits& limits) {
    if (map.content(from) == ContentId::ignore) return {};
    const Footing footing{map, registry, limits};
    // Whoever stands on a slab is within its node, and steps off from there.
    const std::optional<NodePos> start = footing.is_solid(from) ? from : footing.ground_below(from, limits.max_drop);
    const std::optional<NodePos> goal = footing.ground_below(to, limits.max_jump);
    if (!start || !goal) return {};

    const Area bounds = widen(area_between(*start, *goal), std::clamp(limits.search_distance, 0, world_limit));
    std::vector<NodePos> way = shortest_way(footing, *start, *goal, bounds);
    if (way.empty()) return way;
    if (way.front() != from) way.insert(way.begin(), from);
    if (way.back() != to || way.size() == 1) way.push_back(to);
    return way;
}

}  // namespace orvane::engine
