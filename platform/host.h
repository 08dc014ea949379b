// Everything that a game may ask of an engine. To put the game on another engine, implement Host and its services.
//
// The game runs on one thread, one callback at a time. An exception that leaves a callback is logged and ends that
// callback only; one that leaves a mod's loading stops start-up.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/check.h"
#include "platform/events.h"
#include "platform/interaction.h"
#include "platform/map.h"
#include "platform/mod.h"
#include "platform/random.h"
#include "platform/registry.h"
#include "platform/text.h"
#include "platform/value.h"

namespace orvane {

enum class LogLevel { error, action, info, verbose };

class Clock {
public:
    virtual ~Clock() = default;

    // Saved with the world, and never 0.
    virtual Seconds game_time() const = 0;

    // 0 is midnight and 0.5 noon.
    virtual double time_of_day() const = 0;

    // The calendar time in whole seconds.
    virtual std::int64_t wall_time() const = 0;

    // For measuring: only differences count.
    virtual std::int64_t microseconds() const = 0;

    // Runs `call` in the first later server step by which `delay` has passed. Pending calls are not saved.
    virtual void after(Seconds delay, std::function<void()> call) = 0;
};

// The game's own files in the world folder, which the world's saves hold with all the rest: after a kill each file is
// as the same save left it as the map. A name is a plain file name, never a path.
class WorldFiles {
public:
    virtual ~WorldFiles() = default;

    // As last written, also before it is saved; absent when there is no such file or it cannot be read.
    virtual std::optional<std::string> read(std::string_view name) const = 0;

    // Replaces the file whole with the world's next save, and in the folder once that save holds it. A save that
    // cannot write it fails, with the reason, and the next one tries again. False, changing nothing, for a name that
    // is no plain file name or where a folder stands in the way.
    [[nodiscard]] virtual bool write(std::string_view name, std::string_view content) = 0;
};

// An engine with a key-value store for each world may offer it; the game keeps a file otherwise.
class WorldSettingStore {
public:
    virtual ~WorldSettingStore() = default;
    virtual Value get(std::string_view key) const = 0;
    virtual void set(std::string_view key, const Value&) = 0;
};

// Particles whose properties are drawn uniformly between the two ends of each range.
struct ParticleSpawner {
    template <typename T>
    struct Range {
        T min{}, max{};
    };

    int amount = 1;
    Seconds time = 1;
    Range<Vec3> pos, velocity, acceleration;
    Range<Seconds> lifetime;
    Range<double> size;
    std::string texture;
};

class Host {
public:
    virtual ~Host() = default;

    // The services keep their addresses for as long as the mods live.
    virtual Registry& registry() = 0;
    virtual Events& events() = 0;
    virtual Map& map() = 0;
    virtual Objects& objects() = 0;
    virtual Players& players() = 0;
    virtual Inventories& inventories() = 0;
    virtual Interaction& interaction() = 0;
    virtual Clock& clock() = 0;
    virtual WorldFiles& files() = 0;
    virtual Random& random() = 0;
    virtual WorldSettingStore* world_setting_store() { return nullptr; }
    virtual SurfaceQuery* surface_query() { return nullptr; }

    Inventory node_inventory(NodePos pos) { return {*this, InventoryLocation::node(pos)}; }

    // Line breaks and control characters are escaped, so that no text can forge a line.
    virtual void log(LogLevel, std::string_view text) = 0;
    virtual bool logs(LogLevel) const = 0;  // false when building such a line would be wasted

    // A line on the server's console.
    virtual void print(std::string_view text) = 0;

    virtual void play_sound(const SoundSpec&, Vec3 pos) = 0;
    virtual void add_particles(const ParticleSpawner&) = 0;

    // The engine's settings, such as "creative_mode". A mod reads only those that its ModInfo declares.
    virtual std::optional<std::string> setting(std::string_view key) const = 0;
    bool setting_is_true(std::string_view key) const;  // "true", "yes" or a number other than 0

    // The table serialisation: JSON on one line. Text that does not parse gives an absent value.
    virtual std::string serialize(const Value&) const = 0;
    virtual Value deserialize(std::string_view text) const = 0;

    // Also true of a mod that has yet to load.
    virtual bool is_installed(std::string_view mod_name) const = 0;

    // The mod that is loading, or whose callback is running.
    virtual std::string_view current_mod() const = 0;

    // The state of a mod that has loaded, or null.
    virtual Mod* find_mod(std::string_view mod_name) = 0;

    // The state of a mod that the caller depends on. Such a class names its mod in `mod_name`.
    template <typename State>
    State& mod() {
        auto* state = dynamic_cast<State*>(find_mod(State::mod_name));
        check(state != nullptr, "a mod uses another that it does not depend on");
        return *state;
    }
};

}  // namespace orvane
