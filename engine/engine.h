#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/options.h"
#include "engine/output.h"
#include "engine/step.h"
#include "platform/host.h"

namespace orvane::engine {

class CallbackGuard;
class ContentRegistry;
class InventoryStore;
class ObjectStore;
class PlayerActions;
class PlayerManager;
class VoxelMap;
enum class RunState;

struct EngineStatus {
    Seconds time = 0;
    double time_of_day = 0;
    std::size_t chunks = 0;
    std::size_t objects = 0;
    std::uint64_t errors = 0;  // callbacks that an exception ended
    std::size_t damaged = 0;   // chunks that the world holds damaged, as far as this run has met them
};

// One running world: the engine's parts wired together, and the mods on top of them.
// What is not a part of Host is for whoever drives the server, and must not be called from a callback.
class Engine final : public Host {
public:
    // Opens the world and loads the mods. A bad option, an unusable world or a mod that fails to load throws
    // std::runtime_error with one line that says so. Nobody has joined yet, not even "singleplayer".
    Engine(EngineOptions, Output&, std::vector<ModInfo> available_mods);

    // Without stop() the world stays as its last save left it.
    ~Engine() override;

    // Lets `step_length` pass, and saves when that is due.
    void step();

    // Why the save failed, in one line, which is also logged; absent once the world is saved. The next save makes up
    // for a failed one.
    std::optional<std::string> save();

    // Everybody leaves, then the world is saved as by save().
    std::optional<std::string> stop();

    EngineStatus status() const;

    // Lines for whoever runs the server, at any log level, each given once: first that the last run on the world
    // did not stop cleanly, then each damaged chunk as it is met.
    std::vector<std::string> take_notices();

    // The world's own, which the options choose only for a new world.
    std::uint64_t seed() const;
    TerrainKind terrain() const;

    // The keys of the options' settings that neither the engine nor a loaded mod reads, in order.
    std::vector<std::string> unread_settings() const;

    void set_time_of_day(double fraction);
    std::vector<std::string> mod_names() const;  // in the order of loading

    // Connects a player at `pos`, else where they left, else at the start point, with the surroundings loaded.
    // Throws std::runtime_error, having changed nothing, for a name that may not join or a place outside the world.
    Player join(std::string_view name, std::optional<Vec3> pos = std::nullopt);
    void leave(std::string_view name);

    // Moves a player, off whatever carries them, and loads the surroundings.
    void teleport(const Player&, Vec3 pos);
    // Loads the surroundings of players whom the game has moved, which otherwise waits for the end of the next step.
    void follow_players();

    ContentRegistry& content_registry();
    VoxelMap& voxel_map();
    ObjectStore& object_store();
    InventoryStore& inventory_store();
    PlayerManager& player_manager();
    PlayerActions& player_actions();
    CallbackGuard& guard();

    Registry& registry() override;
    Events& events() override;
    Map& map() override;
    Objects& objects() override;
    Players& players() override;
    Inventories& inventories() override;
    Interaction& interaction() override;
    Clock& clock() override;
    WorldFiles& files() override;
    Random& random() override;

    void log(LogLevel, std::string_view text) override;
    bool logs(LogLevel) const override;
    void print(std::string_view text) override;
    void play_sound(const SoundSpec&, Vec3 pos) override;
    void add_particles(const ParticleSpawner&) override;
    std::optional<std::string> setting(std::string_view key) const override;
    std::string serialize(const Value&) const override;
    Value deserialize(std::string_view text) const override;
    bool is_installed(std::string_view mod_name) const override;
    std::string_view current_mod() const override;
    Mod* find_mod(std::string_view mod_name) override;

private:
    struct Parts;

    void start();
    std::optional<std::string> save(RunState);
    void unload_game();
    void disconnect(std::string_view name);
    bool reads_setting(std::string_view key) const;

    std::unique_ptr<Parts> parts_;
};

}  // namespace orvane::engine
