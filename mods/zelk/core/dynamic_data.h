// What a living mob remembers, a record for each feature. All of it is built anew at every activation.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/value.h"
#include "zelk/core/definition.h"

namespace orvane::zelk {

struct MovementGenerator;
struct MovementPattern;

struct SpawningData {
    bool player_spawned = false;
    Seconds ts_dense_check = 0;
    Seconds original_spawntime = 0;
    double density = 0;  // the radius in which it counts its own kind
    Vec3 spawnpoint;
    std::optional<std::string> spawner;  // its owner's name, or "vault"
};

struct StateData {
    const State* current = nullptr;
    Seconds time_to_next_change = 0;
    bool locked = false;   // suspends the random changes
    bool enabled = false;  // false for a kind with nothing to change to
};

// What a mob moves towards or away from: an object, a fixed position, or nothing.
class Target {
public:
    Target() = default;
    Target(Object object) : target_(object) {}
    Target(Vec3 pos) : target_(pos) {}

    bool is_set() const { return target_.index() != 0; }
    bool zelk_is_pos() const { return std::holds_alternative<Vec3>(target_); }
    Object object() const { return std::holds_alternative<Object>(target_) ? std::get<Object>(target_) : Object(); }

    // Absent without a target, and once its object is gone.
    std::optional<Vec3> position() const { return zelk_is_pos() ? std::get<Vec3>(target_) : object().position(); }

private:
    std::variant<std::monostate, Object, Vec3> target_;
};

// Every generator can work on a record fresh from its constructor.
struct MovementData {
    std::optional<Vec3> last_pos_in_env;  // the last object position that was found good

    // Wandering.
    const MovementPattern* mpattern = nullptr;
    Seconds ts_random_jump = 0;
    Seconds ts_last_slowcheck = 0;
    bool changing_levels = false;

    // Following and fleeing.
    bool guardspawnpoint = false;
    bool teleportsupport = false;
    bool was_moving_last_step = false;
    int invalid_env_count = 0;
    Seconds last_next_to_target = 0;
    std::optional<double> max_distance;
    Target target;
};

// A patrol shares its list with the path store, and keeps it when the path is deleted there.
using Waypoints = std::shared_ptr<const std::vector<Vec3>>;

struct PathMovementData {
    Waypoints path;
    int next_path_index = 1;  // counted from 1, as it is saved and shown
    std::string pathowner, pathname;
    std::optional<bool> cycle_path;  // as the definition's patrol says, unless given
    void (*HANDLER_end_of_path)(Mob&) = nullptr;
    std::optional<Vec3> lasttargetpos;
};

struct HungerData {
    Target target;
    Waypoints path;  // to a node
};

// What a mob was doing when a fight began.
struct MovementBackup {
    const State* current_state = nullptr;
    MovementData movement;
    std::unique_ptr<PathMovementData> p_movement;
    std::unique_ptr<HungerData> hunger;
};

struct CombatData {
    std::optional<Seconds> ts_last_sun_damage;  // absent once it is back in the shade
    Seconds ts_last_attack = 0;
    Seconds ts_last_aggression_chance = 0;
    std::optional<Seconds> ts_self_destruct_triggered;
    Seconds reset_path_counter = 0;
    std::optional<Object> target;
    std::optional<MovementBackup> movement_backup;
};

struct AttentionData {
    struct Watched {
        Object object;
        double value = 0;
    };

    std::vector<Watched> watched_objects;
    Object most_relevant_target;
    double current_value = 0;
};

struct HarvestingData {
    Seconds ts_last = 0;
};

struct RandomDropData {
    Seconds ts_last_drop = 0;
};

struct SoundData {
    Seconds random_last = 0;
};

struct RideData {
    bool is_attached = false;
    Player player;
};

// Owns a trader's detached inventory.
struct TraderData {
    TraderData(Inventories& store, std::string inventory_name, std::string first_name)
        : inventories(store), identifier(std::move(inventory_name)), name(std::move(first_name)) {}
    TraderData(const TraderData&) = delete;
    ~TraderData() { inventories.remove_detached(identifier); }

    Inventories& inventories;
    const std::string identifier;
    const std::string name;
};

// Who put a mob into the world.
struct Placement {
    bool player_spawned = false;
    std::optional<std::string> spawner;
    std::function<void(Mob&)> callback;
};

// What every step reads comes first. Large records that most mobs lack are kept out of line, and null is "absent".
struct DynamicData {
    bool initialized = false;
    RideData ride;
    const MovementGenerator* current_movement_gen = nullptr;
    StateData state;
    std::optional<SoundData> sound;
    std::optional<Seconds> good_surface;  // when it was last off a wrong surface, or hurt by one
    Seconds next_growth_try = 0;          // after its grown form could not take its place
    std::unique_ptr<CombatData> combat;
    std::unique_ptr<AttentionData> attention;
    SpawningData spawning;
    MovementData movement;

    std::unique_ptr<PathMovementData> p_movement;
    std::unique_ptr<HungerData> hunger;
    std::unique_ptr<TraderData> trader;
    std::optional<HarvestingData> harvesting;
    std::optional<RandomDropData> random_drop;
    const Animation* animation = nullptr;        // the one that is playing
    const State* patrol_state_before = nullptr;  // set while it is on a patrol that was ordered since activation
    Value custom_persistent;                     // for the kind's own hooks; saved with the mob

    // While activation is pending.
    std::string last_static_data;
    std::unique_ptr<Placement> delayed_placement;
};

// What a mob leaves to the one that replaces it.
struct Inheritance {
    DynamicData data;
    double health = 0;
    double orientation = 0;
};

}  // namespace orvane::zelk
