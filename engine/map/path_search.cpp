#include "engine/map/path_search.h"

#include <cstdlib>
#include <optional>
#include <queue>
#include <utility>

#include "engine/core/areas.h"
#include "engine/map/voxel_map.h"

namespace orvane::engine {

namespace {

// A search gives up after this many places, which takes a few milliseconds.
constexpr std::size_t max_places = 30'000;

constexpr std::array<NodePos, 4> walking_steps{{{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}};

int distance(NodePos a, NodePos b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z);
}

// Where one can stand and step. It reads a VoxelMap, whose reads are inline, rather than any Map.
struct Footing {
    const VoxelMap& map;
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

// The places that a search has reached, by their index in its bounds. It is one open table, so a search of a mob's
// surroundings allocates it once or twice rather than once for each place.
class Places {
public:
    std::size_t size() const { return size_; }

    // Null if the place has not been reached.
    Place* find(std::size_t index) {
        Slot& slot = slot_of(index);
        return slot.used ? &slot.place : nullptr;
    }

    // The place at the index, and whether it is new. Valid until the next insertion.
    std::pair<Place*, bool> try_emplace(std::size_t index, Place place) {
        if (2 * (size_ + 1) > slots_.size()) grow();
        Slot& slot = slot_of(index);
        if (slot.used) return {&slot.place, false};
        slot = {index, place, true};
        ++size_;
        return {&slot.place, true};
    }

private:
    struct Slot {
        std::size_t index = 0;
        Place place{};
        bool used = false;
    };

    // The slot that holds the index, or else the free one where it belongs.
    Slot& slot_of(std::size_t index) {
        const std::size_t mask = slots_.size() - 1;
        const std::size_t mixed = index * 0x9e37'79b9'7f4a'7c15;
        for (std::size_t at = (mixed ^ mixed >> 32) & mask;; at = (at + 1) & mask) {
            if (!slots_[at].used || slots_[at].index == index) return slots_[at];
        }
    }

    void grow() {
        std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(2 * slots_.size()));
        for (const Slot& slot : old) {
            if (slot.used) slot_of(slot.index) = slot;
        }
    }

    std::vector<Slot> slots_ = std::vector<Slot>(128);  // a power of two, at most half of them used
    std::size_t size_ = 0;
};

struct Candidate {
    int estimate;   // of the whole way
    int remaining;  // of equals, the one nearest to the goal goes first
    NodePos pos;

    auto operator<=>(const Candidate&) const = default;
};

std::vector<NodePos> shortest_way(const Footing& footing, NodePos start, NodePos goal, const Area& bounds) {
    Places places;
    places.try_emplace(bounds.index(start), {start, 0});
    std::vector<Candidate> room;
    room.reserve(64);  // enough for most searches of a mob's surroundings, which then allocate no more
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open({}, std::move(room));
    open.push({distance(start, goal), distance(start, goal), start});

    while (!open.empty() && open.top().pos != goal && places.size() < max_places) {
        const auto [estimate, remaining, pos] = open.top();
        open.pop();
        const int cost = estimate - remaining;
        if (cost > places.find(bounds.index(pos))->cost) continue;
        for (const NodePos step : walking_steps) {
            const std::optional<NodePos> next = footing.after_step(pos, step);
            if (!next || !bounds.contains(*next)) continue;
            const Place reached{pos, cost + distance(pos, *next)};
            const auto [known, is_new] = places.try_emplace(bounds.index(*next), reached);
            if (!is_new && known->cost <= reached.cost) continue;
            *known = reached;
            open.push({reached.cost + distance(*next, goal), distance(*next, goal), *next});
        }
    }
    if (!places.find(bounds.index(goal))) return {};

    std::vector<NodePos> way{goal};
    while (way.back() != start) way.push_back(places.find(bounds.index(way.back()))->previous);
    std::ranges::reverse(way);
    return way;
}

}  // namespace

std::vector<NodePos> search_path(const VoxelMap& map, const ContentRegistry& registry, NodePos from, NodePos to,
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
