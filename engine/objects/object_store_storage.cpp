// Entities on their way to and from the stored world. An attached one is stored in the chunk of what carries it.
#include "engine/items/content_registry.h"
#include "engine/map/voxel_map.h"
#include "engine/objects/object_store.h"
#include "engine/objects/stored_entity.h"

namespace orvane::engine {
namespace {

std::string take(ChunkEntities& entities, ChunkPos chunk) {
    auto entry = entities.extract(chunk);
    return entry ? std::move(entry.mapped()) : std::string();
}

void decode(std::string_view bytes, std::vector<StoredEntity>& entities) {
    for (ByteReader reader(bytes); !reader.at_end();) entities.push_back(StoredEntity::read(reader));
}

}  // namespace

// Puts off the cleanup, so that no entity goes or changes its place of storage while others are being asked for their
// data.
class ObjectStore::CleanupHold {
public:
    explicit CleanupHold(ObjectStore& store) : store_(store), was_held_(std::exchange(store.cleanup_held_, true)) {}
    CleanupHold(const CleanupHold&) = delete;
    ~CleanupHold() { store_.cleanup_held_ = was_held_; }

private:
    ObjectStore& store_;
    bool was_held_;
};

void ObjectStore::activate_chunk(ChunkPos chunk, std::string_view stored) {
    std::vector<StoredEntity> entities;
    decode(stored, entities);
    const std::string returning = take(strays_, chunk);
    decode(returning, entities);

    ByteWriter unregistered;
    for (const StoredEntity& entity : entities) {
        if (const EntityDef* def = registry_.entity_def(entity.name)) {
            activate(*def, entity);
        } else {
            entity.write(unregistered);
        }
    }
    if (!unregistered.bytes().empty()) unregistered_[chunk] += unregistered.take();
}

std::string ObjectStore::deactivate_chunk(ChunkPos chunk) {
    // What is created or left behind meanwhile counts as an arrival, and is found astray once the map has gone.
    const CleanupHold hold(*this);
    return take(unregistered_, chunk) + store_away(bodies_.rooted_in(chunk));
}

EntitySnapshot ObjectStore::snapshot() {
    guard_.request_cleanup();
    const CleanupHold hold(*this);

    std::map<ChunkPos, ByteWriter> writers;
    for (const auto& [chunk, bytes] : unregistered_) writers[chunk].raw(bytes);

    // Each entity's chunk is settled before any game code runs, while all of them are in the loaded map.
    std::vector<std::pair<ObjectId, ByteWriter*>> entities;
    for (const ObjectId id : bodies_.all()) {
        if (is_entity(id)) entities.emplace_back(id, &writers[home_of(id)]);
    }
    for (const auto& [id, writer] : entities) encode(id, *writer);

    EntitySnapshot snapshot{.strays = std::exchange(strays_, {})};
    for (auto& [chunk, writer] : writers) snapshot.loaded[chunk] = writer.take();
    return snapshot;
}

ChunkPos ObjectStore::home_of(ObjectId id) const {
    return ChunkPos::of(to_node(bodies_[bodies_.root(slot_of(id))].pos));
}

std::string ObjectStore::staticdata(ObjectId id) {
    if (const auto unread = unread_data_.find(slot_of(id)); unread != unread_data_.end()) return unread->second;
    std::string data;
    if (Entity* asked = entity(id)) guard_.run(actors_[slot_of(id)].mod, [&] { data = asked->get_staticdata(); });
    return data;
}

void ObjectStore::encode(ObjectId id, ByteWriter& writer) {
    if (is_removed(id)) return;
    const std::string data = staticdata(id);
    if (is_removed(id)) return;
    const Slot slot = slot_of(id);
    const StoredEntity entity{.name = actors_[slot].def->name,
                              .pos = bodies_.position(slot),
                              .velocity = bodies_[slot].velocity,
                              .yaw = bodies_.yaw(slot),
                              .hp = actors_[slot].hp,
                              .data = data};
    entity.write(writer);
}

// All are encoded before any is destroyed, since an entity's data may speak of another. Players stay.
std::string ObjectStore::store_away(std::vector<ObjectId> ids) {
    std::erase_if(ids, [this](ObjectId id) { return !is_entity(id); });
    ByteWriter writer;
    for (const ObjectId id : ids) encode(id, writer);
    for (const ObjectId id : ids) destroy(id);
    return writer.take();
}

void ObjectStore::store_if_stray(ObjectId id) {
    if (!is_entity(id) || bodies_[slot_of(id)].parent != no_slot) return;
    const ChunkPos chunk = home_of(id);
    if (map_.has_chunk(chunk)) return;
    const std::string bytes = store_away(bodies_.family(slot_of(id)));
    if (!bytes.empty()) strays_[chunk] += bytes;
}

}  // namespace orvane::engine
