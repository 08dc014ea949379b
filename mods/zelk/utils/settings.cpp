/*
 * Keeps one world's settings, in the engine's store or else in a file whose contents are held in
 * memory. Construction reads the file if it is needed, copies the stored switches into plain
 * booleans and stores defaults for missing ones. Later changes go through put, which updates both
 * the stored value and its boolean, and then through write_file, which does nothing when the
 * engine has a store. A damaged file is copied aside before anything may overwrite it.
 */
#include "zelk/utils/settings.h"

#include <algorithm>

#include "zelk/utils/log.h"

namespace orvane::zelk {
namespace {

constexpr std::string_view file_name = "zelk_settings.conf";
constexpr std::string_view open_failure = "ZELK: failed to open world specific config file";

struct SwitchKey {
    std::string_view name;
    // Ties the stored name to its boolean, so that loading and later changes work from the same
    // table. A switch that is not in the table is never loaded or updated.
    bool Switches::*value;
    // Where this is false, a missing setting is not stored, and the switch keeps the default from
    // Switches.
    bool written_at_first_start = true;
};

constexpr SwitchKey switch_keys[] = {
    {"vombie_3d_burn_animation_enabled", &Switches::vombie_3d_burn_animation_enabled},
    {"zelk_log_removed_entities", &Switches::zelk_log_removed_entities},
    {"zelk_disable_animal_spawning", &Switches::zelk_disable_animal_spawning},
    {"zelk_disable_3d_mode", &Switches::zelk_disable_3d_mode},
    {"zelk_disable_pathfinding", &Switches::zelk_disable_pathfinding},
    {"zelk_delayed_spawning", &Switches::zelk_delayed_spawning},
    {"zelk_log_bug_warnings", &Switches::zelk_log_bug_warnings},
    {"zelk_show_spawners", &Switches::zelk_show_spawners},
    {"zelk_lifebar", &Switches::zelk_lifebar},
    {"zelk_enable_statistics", &Switches::zelk_enable_statistics},
    {"zelk_animal_spawning_secondary", &Switches::zelk_animal_spawning_secondary},
    {"zelk_grief_protection", &Switches::zelk_grief_protection},
    {"zelk_enable_callback_statistics", &Switches::zelk_enable_callback_statistics, false},
    {"zelk_delete_disabled_mobs", &Switches::zelk_delete_disabled_mobs, false},
};

// The length of the quoted text that `text` begins with, both quotes included.
std::size_t quoted_length(std::string_view text) {
    // Starts behind the opening quote and steps over a backslash together with the character after
    // it, so an escaped quote does not end the text: "a\"b" has length 6. Without a closing quote,
    // the length is cut to what is left.
    std::size_t end = 1;
    while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
    return std::min(end + 1, text.size());
}

}  // namespace

WorldSettings::WorldSettings(Host& host) : host_(host), engine_store_(host.world_setting_store()) {
    zelk_init_world_specific_settings();
}

void WorldSettings::zelk_init_world_specific_settings() {
    if (!engine_store_) read_file();
    bool added_defaults = false;
    for (const SwitchKey& key : switch_keys) {
        if (!zelk_get_world_setting(key.name).is_absent()) {
            switches_.*key.value = is_on(key.name);
        } else if (key.written_at_first_start) {
            // Uses put and not zelk_set_world_setting, so that the file is written once after the
            // loop and not for every default.
            put(key.name, switches_.*key.value);
            added_defaults = true;
        }
    }
    if (added_defaults) write_file();
}

Value WorldSettings::zelk_get_world_setting(std::string_view name) const {
    return engine_store_ ? engine_store_->get(name) : values_[name];
}

void WorldSettings::zelk_set_world_setting(std::string_view name, Value value) {
    put(name, std::move(value));
    write_file();
}

Value WorldSettings::get_serialized(std::string_view name) const {
    const auto text = zelk_get_world_setting(name).text();
    return text ? host_.deserialize(*text) : Value();
}

void WorldSettings::set_serialized(std::string_view name, const Value& value) {
    zelk_set_world_setting(name, host_.serialize(value));
}

bool WorldSettings::is_on(std::string_view name) const {
    const Value stored = zelk_get_world_setting(name);
    // Only absence and the boolean false mean off; a stored number or text counts as on.
    return !stored.is_absent() && stored != Value(false);
}

void WorldSettings::put(std::string_view name, Value value) {
    if (engine_store_) {
        engine_store_->set(name, value);
    } else {
        values_.set(name, std::move(value));
    }
    // Refreshes the boolean from what is now stored, so this must follow the store. Names that are
    // no switch are passed over.
    const auto key = std::ranges::find(switch_keys, name, &SwitchKey::name);
    if (key != std::end(switch_keys)) switches_.*key->value = is_on(name);
}

void WorldSettings::read_file() {
    const auto text = host_.files().read(file_name);
    // Without a file, the values stay an empty record and the file may still be written, so the
    // defaults create it.
    if (!text) {
        host_.log(LOGLEVEL_WARNING, open_failure);
        return;
    }
    std::string one_line = *text;
    // Takes out the line breaks that lay_out_settings put in. The untouched text is what gets set
    // aside if it proves damaged.
    std::erase(one_line, '\n');
    if (Value stored = host_.deserialize(one_line); stored.record()) {
        values_ = std::move(stored);
    } else {
        set_aside(*text);
    }
}

// The file holds players' paths and stashed mobs, so an operator must get the chance to repair it.
void WorldSettings::set_aside(std::string_view damaged_text) {
    std::string copy = str(file_name, ".damaged");
    // Looks for a name that cannot be read yet, so that earlier copies survive: first ".damaged",
    // then ".damaged2", ".damaged3" and so on.
    for (int number = 2; host_.files().read(copy); ++number) copy = str(file_name, ".damaged", number);
    // If the copy fails, write_file leaves the damaged file alone for the life of this object.
    // Changes then last only in memory, and each attempt to save logs an error.
    may_replace_file_ = host_.files().write(copy, damaged_text);
    host_.log(LOGLEVEL_ERROR, str("ZELK: ", file_name, " is damaged; using the defaults and ",
                                  may_replace_file_ ? str("keeping it as ", copy) : "leaving the file as it is"));
}

// The file is saved with the world, so that after a kill the stash and the paths are as the map's save left them.
void WorldSettings::write_file() {
    if (engine_store_) return;
    if (!may_replace_file_ || !host_.files().write(file_name, lay_out_settings(host_.serialize(values_)) + "\n")) {
        host_.log(LOGLEVEL_ERROR, str("ZELK: failed to write ", file_name));
    }
}

// Cuts the text into tokens and tracks the depth of the braces. For example, x={a=1,b=2} becomes
// the lines "x=", "{", "    a=1,", "    b=2" and "}".
std::string lay_out_settings(std::string_view serialized) {
    constexpr std::size_t indent_width = 4;
    std::string text;
    std::size_t indent = 0;
    const auto at_line_start = [&] { return text.ends_with('\n'); };
    const auto write = [&](std::string_view piece) { text.append(at_line_start() ? indent : 0, ' ').append(piece); };
    const auto write_own_line = [&](std::string_view piece) {
        if (!at_line_start()) text += '\n';
        write(piece);
        text += '\n';
    };

    for (std::string_view rest = serialized; !rest.empty();) {
        // A quoted text is one token, so braces and commas inside it cause no line breaks. "}," is
        // one token too, which keeps the comma on the line of its brace.
        const std::size_t length = rest.front() == '"' ? quoted_length(rest) : rest.starts_with("},") ? 2 : 1;
        const std::string_view token = rest.substr(0, length);
        rest.remove_prefix(length);
        if (token == "{") {
            write_own_line(token);
            indent += indent_width;
        } else if (token.front() == '}') {
            // The indent is unsigned, so a surplus closing brace must stop at 0 and not wrap
            // round.
            indent -= std::min(indent, indent_width);
            write_own_line(token);
        } else if (token == ",") {
            text += ",\n";
        } else if (token != " " || !at_line_start()) {
            // A blank at the start of a line never gets here, since the indentation takes its
            // place.
            write(token);
        }
    }
    return text;
}

}  // namespace orvane::zelk
