#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace orvane::zelk {

// The full names of the kinds that are not to be added, as a serialised list.
inline constexpr std::string_view blacklist_key = "zelk_blacklist";

// The switches among the world settings, kept current so that hot paths read a plain boolean.
struct Switches {
    bool vombie_3d_burn_animation_enabled = false;
    bool zelk_log_removed_entities = false;
    bool zelk_disable_animal_spawning = false;
    bool zelk_disable_3d_mode = false;
    bool zelk_disable_pathfinding = true;
    bool zelk_delayed_spawning = true;
    bool zelk_log_bug_warnings = false;
    bool zelk_show_spawners = false;
    bool zelk_lifebar = true;
    bool zelk_enable_statistics = false;
    bool zelk_animal_spawning_secondary = false;
    bool zelk_grief_protection = false;
    bool zelk_enable_callback_statistics = false;
    bool zelk_delete_disabled_mobs = false;
};

// The mob system's switches and lists of one world. They live in the engine's store if it offers one, and otherwise in
// "zelk_settings.conf", which is replaced at every change and saved with the world.
class WorldSettings {
public:
    explicit WorldSettings(Host&);

    Value zelk_get_world_setting(std::string_view name) const;
    void zelk_set_world_setting(std::string_view name, Value);

    // Lists and records are kept as serialised texts. One that is unset or unreadable is absent.
    Value get_serialized(std::string_view name) const;
    void set_serialized(std::string_view name, const Value&);

    // A switch is on when it is present and not false.
    bool is_on(std::string_view name) const;
    const Switches& switches() const { return switches_; }

private:
    void zelk_init_world_specific_settings();
    void put(std::string_view name, Value);
    void read_file();
    void set_aside(std::string_view damaged_text);
    void write_file();

    Host& host_;
    WorldSettingStore* engine_store_;
    Value values_ = Value::Record{};
    bool may_replace_file_ = true;
    Switches switches_;
};

// Lays a serialised record out with every brace and every element on a line of its own. Quoted texts stay as they are.
std::string lay_out_settings(std::string_view serialized);

}  // namespace orvane::zelk
