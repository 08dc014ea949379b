/*
 * Turns the command line into Options. A table pairs each option that takes a value with a setter,
 * which CLI11 calls as it meets the option; the setter checks the text and writes into the
 * engine's options. Plain flags are written straight to their fields. A bad value and a bad
 * command line both reach the caller as std::runtime_error.
 */
#include "server/options.h"

#include <algorithm>
#include <stdexcept>

#include <CLI/CLI.hpp>

#include "server/console/arguments.h"
#include "server/console/layout.h"
#include "server/console/printer.h"

namespace orvane::server {
namespace {

[[noreturn]] void refuse(std::string_view option, std::string_view expected, std::string_view given) {
    throw std::runtime_error(str(option, ": expected ", expected, ", got ", quote(given)));
}

void set_world(engine::EngineOptions& options, const std::string& text) {
    if (text.empty()) refuse("--world", "a folder", text);
    options.world = text;
}

// A negative seed is read as signed and kept as the same 64 bits: -1 becomes 18446744073709551615.
// Without a minus the text is read as unsigned, so that the upper half of the range can be given
// too.
void set_seed(engine::EngineOptions& options, const std::string& text) {
    options.seed = text.starts_with('-') ? std::optional<std::uint64_t>(parse_whole<std::int64_t>(text))
                                         : parse_whole<std::uint64_t>(text);
    if (!options.seed) refuse("--seed", "a whole number of at most 64 bits", text);
}

void set_terrain(engine::EngineOptions& options, const std::string& text) {
    const auto* found = std::ranges::find(engine::terrain_names, text);
    if (found == std::end(engine::terrain_names)) refuse("--terrain", "hills or flat", text);
    // The position of the name becomes the enumerator, so terrain_names must stay in the order of
    // TerrainKind.
    options.terrain = static_cast<engine::TerrainKind>(found - engine::terrain_names);
}

// Splits at the first equals sign, so a=b=c sets a to "b=c", and a= sets it to nothing; =b and a
// alone are refused. A key given again replaces its earlier value.
void add_setting(engine::EngineOptions& options, const std::string& text) {
    const std::size_t equals = text.find('=');
    if (equals == 0 || equals == text.npos) refuse("--set", "KEY=VALUE", text);
    options.settings[text.substr(0, equals)] = text.substr(equals + 1);
}

void add_mod(engine::EngineOptions& options, const std::string& name) {
    options.with.push_back(name);
}

void leave_out_mod(engine::EngineOptions& options, const std::string& name) {
    options.without.push_back(name);
}

void set_log_level(engine::EngineOptions& options, const std::string& text) {
    const auto* found = std::ranges::find(log_level_names, text);
    if (found == std::end(log_level_names)) refuse("--log", "error, action, info or verbose", text);
    // As with the terrain, log_level_names must follow the order of LogLevel.
    options.log_level = static_cast<LogLevel>(found - log_level_names);
}

// Each may be repeated, and is applied every time.
struct ValueOption {
    const char *name, *value, *description;
    void (*apply)(engine::EngineOptions&, const std::string&);
};

// The defaults named in these descriptions are only text: the setter of an option not given is
// never called, so EngineOptions keeps its own value.
constexpr ValueOption value_options[] = {
    {"--world", "DIR", "The world folder, made if it is missing (default: world)", set_world},
    {"--seed", "N", "The seed of a new world (default: drawn by chance)", set_seed},
    {"--terrain", "hills|flat", "The terrain of a new world (default: hills)", set_terrain},
    {"--set", "KEY=VALUE", "A setting for this run, such as view_range=32 or creative_mode=true", add_setting},
    {"--with", "MOD", "Load a mod that is off by default, such as factions", add_mod},
    {"--without", "MOD", "Leave a mod out", leave_out_mod},
    {"--log", "LEVEL", "The most detail shown: error, action, info or verbose (default: action)", set_log_level},
};

}  // namespace

std::optional<Options> parse_options(int argc, const char* const* argv) {
    Options options;
    CLI::App app("Orvane, a voxel sandbox server that is played through its standard input.", "orvane");
    app.footer("--set, --with and --without may be repeated. Once the server runs, `help` lists its commands.");
    for (const ValueOption& option : value_options) {
        const auto apply = [&options, &option](const std::string& text) { option.apply(options.engine, text); };
        // Triggering on parse runs the setter at each occurrence, so --set a=1 --set b=2 applies
        // both; otherwise CLI11 would expect a single value.
        app.add_option_function<std::string>(option.name, apply, option.description)
            ->option_text(option.value)
            ->trigger_on_parse();
    }
    app.add_flag("--singleplayer", options.engine.singleplayer, "A single-player game: \"singleplayer\" joins at once");
    app.add_flag("--stepped", options.engine.stepped, "Time passes only in `wait`, as fast as it can");
    app.add_flag("--json", options.json, "Write one JSON object to a line");
    app.set_version_flag("--version", "orvane " ORVANE_VERSION, "Print the version and exit");

    try {
        // What refuse() throws from a setter is not a CLI::ParseError, so it passes both handlers
        // below unchanged.
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // CLI::Success derives from CLI::ParseError and so has to be caught first; exit() prints
        // the help or version text.
        app.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(str(error.what(), "; --help lists the options"));
    }
    return options;
}

}  // namespace orvane::server
