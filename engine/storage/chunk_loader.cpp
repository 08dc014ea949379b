#include "engine/storage/chunk_loader.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <functional>

#include "engine/core/bytes.h"

namespace orvane::engine {
namespace {

std::size_t hash_of(std::string_view bytes) {
    return std::hash<std::string_view>{}(bytes);
}

// What the game places only once in a wide region thus lands near a player, not in the deepest corner of their view.
std::vector<ChunkPos> nearest_first(const std::set<ChunkPos>& chunks, std::span<const Vec3> viewers) {
    const auto distance = [viewers](ChunkPos pos) {
        const Vec3 middle = (pos.area().min.center() + pos.area().max.center()) / 2;
        const auto to_middle = [middle](Vec3 viewer) { return (middle - viewer).length_squared(); };
        return to_middle(std::ranges::min(viewers, {}, to_middle));
    };
    std::vector<ChunkPos> sorted(chunks.begin(), chunks.end());
    std::ranges::stable_sort(sorted, {}, distance);
    return sorted;
}

// A chunk's blocks are freed as many small pieces among others that stay, so the allocator can hand none of their
// pages back by itself, and a crowd that came and went would leave the server at the size it had with them.
void return_freed_pages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

ChunkLoader::ChunkLoader(WorldStore& store, Terrain& terrain, VoxelMap& map, ObjectStore& objects,
                         EventHandlers& events, Log& log, int view_range)
    : store_(store),
      terrain_(terrain),
      map_(map),
      objects_(objects),
      events_(events),
      log_(log),
      view_range_(view_range) {}

void ChunkLoader::keep_around(std::span<const Vec3> viewers) {
    const auto view_of = [this](Vec3 viewer) { return view_from(viewer); };
    if (std::ranges::equal(viewers, views_, {}, view_of)) return;
    views_.resize(viewers.size());
    std::ranges::transform(viewers, views_.begin(), view_of);

    const std::set<ChunkPos> wanted = chunks_in_view();
    const std::size_t before = loaded_.size();
    unload_all_but(wanted);
    const bool some_left = loaded_.size() < before;
    load(nearest_first(wanted, viewers));
    if (some_left) return_freed_pages();  // once the new chunks have taken what they could of the freed memory
}

ChunkLoader::View ChunkLoader::view_from(Vec3 viewer) const {
    const Area seen = clip(Area::around(to_node(viewer), view_range_), world_area);
    return {ChunkPos::of(seen.min), ChunkPos::of(seen.max)};
}

std::set<ChunkPos> ChunkLoader::chunks_in_view() const {
    std::set<ChunkPos> chunks;
    for (const auto& [min, max] : views_) {
        for_each_pos({{min.x, min.y, min.z}, {max.x, max.y, max.z}}, [&](NodePos place) {
            chunks.insert({place.x, place.y, place.z});
        });
    }
    return chunks;
}

// Entities go first, since giving their data runs the game, which may still change the map.
void ChunkLoader::unload_all_but(const std::set<ChunkPos>& wanted) {
    const auto is_unwanted = [&](ChunkPos pos) { return !wanted.contains(pos); };
    std::erase_if(unreadable_, is_unwanted);
    std::vector<ChunkPos> leaving;
    std::ranges::copy_if(std::views::keys(loaded_), std::back_inserter(leaving), is_unwanted);

    for (const ChunkPos pos : leaving) store_entities(pos, objects_.deactivate_chunk(pos));
    for (const ChunkPos pos : leaving) {
        store_blocks(pos);
        map_.remove_chunk(pos);
        loaded_.erase(pos);
    }
}

// The game hears of no chunk before all are in place and lit.
void ChunkLoader::load(std::span<const ChunkPos> wanted) {
    std::vector<Arrival> arrivals;
    GeneratedChunk scratch;
    for (const ChunkPos pos : wanted) {
        if (loaded_.contains(pos) || unreadable_.contains(pos)) continue;
        try {
            arrivals.push_back(add_to_map(pos, scratch));
        } catch (const std::exception& error) {
            give_up(pos, error);
        }
    }
    map_.settle_light();
    for (const Arrival& arrival : arrivals) activate(arrival);
    for (const Arrival& arrival : arrivals) {
        if (arrival.is_new && loaded_.contains(arrival.pos)) {
            events_.run_generated(arrival.pos.area(), chunk_seed(store_.header().seed, arrival.pos));
        }
    }
}

ChunkLoader::Arrival ChunkLoader::add_to_map(ChunkPos pos, GeneratedChunk& scratch) {
    const std::vector<std::string> blocks = store_.blocks(pos);
    Arrival arrival{.pos = pos, .is_new = blocks.empty(), .entities = store_.entities(pos)};
    if (arrival.is_new) {
        terrain_.generate(pos, scratch);
        map_.add_generated(pos, scratch);
    } else {
        map_.add_stored(pos, blocks);
    }
    return arrival;
}

void ChunkLoader::activate(const Arrival& arrival) {
    try {
        objects_.activate_chunk(arrival.pos, arrival.entities);
        loaded_[arrival.pos] = hash_of(arrival.entities);
    } catch (const DamagedData& error) {
        map_.remove_chunk(arrival.pos);
        give_up(arrival.pos, error);
    }
}

void ChunkLoader::give_up(ChunkPos pos, const std::exception& error) {
    unreadable_.insert(pos);
    damaged_.insert(pos);
    const std::string line =
        str("cannot load the chunk from ", pos.area().min, " to ", pos.area().max, ": ", error.what());
    log_.error(line);
    damage_reports_.push_back(str(line, "; the chunk stays out of play, and nothing is written over it"));
}

void ChunkLoader::store_changes() {
    EntitySnapshot entities = objects_.snapshot();
    for (const ChunkPos pos : std::views::keys(loaded_)) {
        store_entities(pos, entities.loaded[pos]);
        store_blocks(pos);
    }
    for (const auto& [pos, bytes] : entities.strays) store_.add_entities(pos, bytes);
}

void ChunkLoader::store_entities(ChunkPos pos, std::string_view bytes) {
    const std::size_t hash = hash_of(bytes);
    if (std::exchange(loaded_.at(pos), hash) != hash) store_.replace_entities(pos, bytes);
}

void ChunkLoader::store_blocks(ChunkPos pos) {
    map_.encode_unsaved(pos, [&](int number, std::string_view bytes) { store_.put_block(pos, number, bytes); });
    map_.mark_saved(pos);
}

}  // namespace orvane::engine
