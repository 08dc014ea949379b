#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback_guard.h"
#include "engine/objects/bodies.h"
#include "platform/host.h"

namespace orvane::engine {

class ByteWriter;
struct StoredEntity;

inline constexpr double player_max_hp = 20;

// Encoded entities by chunk. Two encodings joined end to end are the encoding of both.
using ChunkEntities = std::map<ChunkPos, std::string>;

// Every entity at one moment, each of them once.
struct EntitySnapshot {
    ChunkEntities loaded;  // replaces what is stored of the loaded chunks; one that is not listed has no entities
    ChunkEntities strays;  // left the loaded map and are handed over for good: add them to what those chunks store
};

// What an operator can see of an object beyond what its handle tells.
struct ObjectDetails {
    std::string data;  // its permanent data now
    std::string texture_mod;
    std::optional<ItemStack> item;  // of a dropped item
};

// All players and active entities. It registers the dropped item and takes the guard's cleanup.
class ObjectStore final : public Objects {
public:
    ObjectStore(Host&, CallbackGuard&, ContentRegistry&, VoxelMap&);
    ~ObjectStore() override;

    // One server step: everything moves, then the entities that are due take their turn.
    void step();

    // Destroys every object without storing it, and creates no more. Call it while the mods still live.
    void shut_down();

    // A player's object starts with full hit points. Null for a place outside the world.
    Player add_player(std::string_view name, Vec3 pos);
    void remove_player(ObjectId);

    // `handler` runs at the moment when a player's hit points reach 0, which may be within a callback of the game.
    void set_death_handler(std::function<void(const Player&)> handler) { on_death_ = std::move(handler); }

    void rightclick(ObjectId, const Player& clicker);

    // Call once the chunk's map is loaded, also when nothing is stored: strays that are bound for it come back too.
    // Entities of unregistered types are kept as they are. Damaged bytes throw, before anything is activated.
    void activate_chunk(ChunkPos, std::string_view stored);

    // Call before the chunk's map is unloaded. Gives all that the chunk now stores; its entities are gone afterwards.
    std::string deactivate_chunk(ChunkPos);

    EntitySnapshot snapshot();

    // The object of that Object::serial(); a null handle when it is gone.
    Object with_serial(std::uint64_t serial);
    ObjectDetails inspect(ObjectId);
    std::size_t count() const { return bodies_.size(); }

    using Objects::inside_radius;
    Object add_entity(Vec3 pos, std::string_view name, std::string_view staticdata = {}) override;
    Object add_item(Vec3 pos, ItemStack) override;
    void inside_radius(Vec3 center, double radius, std::vector<Object>& found) override;
    std::size_t count_inside_radius(Vec3 center, double radius, const EntityDef& type, bool (*counts)(Object)) override;
    std::vector<Object> all() override;
    Host& host() override { return host_; }
    bool exists(ObjectId id) const override { return bodies_.exists(id); }
    bool is_removed(ObjectId) const override;
    void remove(ObjectId) override;
    Entity* entity(ObjectId) const override;
    const EntityDef* entity_def(ObjectId) const override;
    std::uint64_t serial(ObjectId id) const override { return serial_of(id); }
    std::string_view player_name(ObjectId) const override;
    std::optional<Vec3> position(ObjectId) const override;
    void set_position(ObjectId, Vec3) override;  // an attached object stays with its parent
    Vec3 velocity(ObjectId) const override;
    void set_velocity(ObjectId, Vec3) override;
    Vec3 acceleration(ObjectId) const override;
    void set_acceleration(ObjectId, Vec3) override;
    double yaw(ObjectId) const override;
    void set_yaw(ObjectId, double) override;
    void set_stepheight(ObjectId, double) override;
    void set_step_interval(ObjectId, Seconds) override;
    double hp(ObjectId) const override;
    void set_hp(ObjectId, double) override;
    void set_armor_groups(ObjectId, const Groups&) override;
    void punch(ObjectId, const Punch&) override;
    void attach(ObjectId, ObjectId parent, Vec3 offset, Vec3 rotation) override;
    void detach(ObjectId) override;
    ObjectId parent(ObjectId) const override;
    void set_texture_mod(ObjectId, std::string_view) override;
    // These two would only matter to a renderer.
    void set_animation(ObjectId, const Animation&) override {}
    void set_sprite_row(ObjectId, int /*row*/, bool /*column_by_view_angle*/) override {}

private:
    class CleanupHold;
    using Tick = std::uint32_t;  // counts server steps, and may wrap

    // What an entity's turn needs.
    struct Actor {
        std::unique_ptr<Entity> entity;
        const EntityDef* def = nullptr;  // null for a player
        ModName mod;
        double hp = 0;
        Tick last_turn = 0;
        Tick interval = 1;
        bool removed = false;
    };

    // What is seldom read.
    struct Outfit {
        std::string_view player_name;
        std::optional<Groups> armor;
        std::string texture_mod;
    };

    bool is_entity(ObjectId id) const { return exists(id) && !bodies_[slot_of(id)].is_player; }
    ObjectId create(Vec3 pos, const EntityDef*);
    Object activate(const EntityDef&, const StoredEntity&);
    void take_turn(ObjectId);
    double damage(Slot, const Punch&) const;

    void request_cleanup_for_arrivals();
    void clean_up();
    void destroy(ObjectId);

    ChunkPos home_of(ObjectId) const;
    std::string staticdata(ObjectId);
    void encode(ObjectId, ByteWriter&);
    std::string store_away(std::vector<ObjectId>);
    void store_if_stray(ObjectId);

    Host& host_;
    CallbackGuard& guard_;
    ContentRegistry& registry_;
    VoxelMap& map_;

    Bodies bodies_;
    std::vector<Actor> actors_;  // these three by slot
    std::vector<Outfit> outfits_;
    std::vector<Tick> next_turns_;
    std::map<Slot, std::string> unread_data_;  // what an activation failed on, which is stored again as it came

    Tick tick_ = 0;
    std::vector<ObjectId> due_;
    std::vector<ObjectId> removed_;
    bool cleanup_held_ = false;
    bool shutting_down_ = false;

    std::set<std::string, std::less<>> player_names_;  // never shrinks, so that a view of a name outlives the player
    std::function<void(const Player&)> on_death_;

    ChunkEntities unregistered_;  // of loaded chunks
    ChunkEntities strays_;
};

}  // namespace orvane::engine
