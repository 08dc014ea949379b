#include "server/server.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "engine/players/player_manager.h"
#include "server/console/layout.h"
#include "server/console/replies.h"
#include "server/mods.h"

namespace orvane::server {
namespace {

constexpr std::chrono::milliseconds step_period(1000 / engine::steps_per_second);
constexpr std::chrono::seconds longest_backlog(1);  // time lost beyond this is not made up for

std::unique_ptr<Printer> make_printer(const Options& options, Terminal& terminal) {
    const auto sink = [&terminal](std::string_view lines) { terminal.write(lines); };
    if (options.json) return make_json_printer(sink);
    return make_text_printer(sink, options.engine.log_level == LogLevel::verbose);
}

// It follows a few screens of the mods' start-up lines, and has to stand out from them.
std::string first_hint(const Session& session, std::string_view world) {
    constexpr std::string_view first_steps =
        "  objects animal_sheep            the sheep around you, each with its #ID\n"
        "  /mob_add_tools                  get scissors, lassos and nets\n"
        "  wield animalmaterials:scissors\n"
        "  punch #ID                       shear that sheep\n"
        "  inventory                       see the wool\n";
    const std::string opening =
        session.acting.empty() ? "Nobody is here yet: `join NAME` enters the world.\n"
                               : str("You stand at ", show_value(position_value(session.player().position().value())),
                                     ". Try:\n", first_steps);
    return str("\nWelcome to Orvane. This world is kept in ", world, "\n", opening,
               "`help` lists the commands, `quit` saves and stops.\n\n");
}

// As --seed takes it: one that was given as negative is shown so again.
std::string shown_seed(std::uint64_t seed) {
    return seed > std::numeric_limits<std::int64_t>::max() ? str(static_cast<std::int64_t>(seed)) : str(seed);
}

std::string_view terrain_name(engine::TerrainKind terrain) {
    return engine::terrain_names[static_cast<int>(terrain)];
}

// Empty when the world agrees with what the options ask of it, as a new world always does.
std::string kept_world_line(const engine::EngineOptions& asked, const engine::Engine& world) {
    const bool seed_differs = asked.seed && *asked.seed != world.seed();
    const bool terrain_differs = asked.terrain && *asked.terrain != world.terrain();
    if (!seed_differs && !terrain_differs) return {};
    const std::string seed = seed_differs ? str("--seed ", shown_seed(*asked.seed)) : "";
    const std::string terrain = terrain_differs ? str("--terrain ", terrain_name(*asked.terrain)) : "";
    const std::string in_vain =
        seed_differs && terrain_differs ? str(seed, " and ", terrain, " are") : seed + terrain + " is";
    const std::string_view slash = asked.world.ends_with('/') ? "" : "/";
    return str(asked.world, slash, " keeps its seed ", shown_seed(world.seed()), " and terrain ",
               terrain_name(world.terrain()), "; ", in_vain, " only for a new world");
}

// The local time, with its offset from UTC, so that a log read later tells when the server stopped.
std::string wall_clock_time() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    char text[64] = "";
    if (localtime_r(&now, &local)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S %z", &local);
    return text;
}

// So that a world in a temporary folder can be found again.
std::string world_folder(const std::string& world) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(world, error);
    return printable(error ? world : absolute.lexically_normal().string());
}

}  // namespace

Server::Server(const Options& options)
    : options_(options),
      terminal_(!options.json),
      prompts_(terminal_.edits_lines()),
      printer_(make_printer(options, terminal_)),
      engine_(options.engine, *printer_, shipped_mods()),
      session_{.engine = engine_, .await_step = [this] { return await_step(); }} {}

bool Server::run() {
    greet();
    serve();
    return shut_down();
}

void Server::greet() {
    report_unused_options();
    printer_->ready();
    if (options_.engine.singleplayer) session_.acting = engine_.join(engine::singleplayer_name).name();
    report_notices();
    if (prompts_) terminal_.write(first_hint(session_, world_folder(options_.engine.world)));
}

// One line on standard error for each option that changes nothing, so that a mistake in it does not pass unseen.
// The mods' start-up lines go first, or they would bury it.
void Server::report_unused_options() {
    if (const std::string line = kept_world_line(options_.engine, engine_); !line.empty()) report(line);
    for (const std::string& key : engine_.unread_settings()) {
        report(str("--set ", key, ": neither the engine nor a loaded mod reads this setting"));
    }
}

void Server::report_notices() {
    for (const std::string& line : engine_.take_notices()) report(line);
}

void Server::report(std::string_view line) {
    terminal_.write_error(str("orvane: ", printable(line), '\n'));
}

// In real time steps and lines take turns, so that neither can starve the other.
void Server::serve() {
    next_step_ = Terminal::Clock::now() + step_period;
    while (!terminal_.input_ended() && !terminal_.must_stop()) {
        if (!options_.engine.stepped && Terminal::Clock::now() >= next_step_) {
            schedule_next_step();
            engine_.step();
            report_notices();
        }
        const std::optional<std::string> line = next_line();
        const std::optional<Reply> reply = line ? execute(session_, *line) : std::nullopt;
        if (line) terminal_.take_interrupt();  // Ctrl-C while a command ran was meant for the command
        report_notices();
        if (session_.quitting) return;
        if (!reply) continue;
        printer_->reply(*reply);
        // The time that a slow command took is let go, or a `wait` after it would end early.
        next_step_ = std::max(next_step_, Terminal::Clock::now());
    }
}

std::optional<std::string> Server::next_line() {
    if (prompts_) terminal_.prompt(session_.acting + "> ");
    return options_.engine.stepped ? terminal_.read_line() : terminal_.read_line(next_step_);
}

bool Server::await_step() {
    report_notices();
    if (options_.engine.stepped) {
        terminal_.flush();
    } else {
        terminal_.sleep_until(next_step_);
        schedule_next_step();
    }
    return !terminal_.take_interrupt() && !terminal_.must_stop();
}

void Server::schedule_next_step() {
    next_step_ = std::max(next_step_ + step_period, Terminal::Clock::now() - longest_backlog);
}

// `quit` is answered last of all, after the players' leaving and with the outcome of the save. Then, however the
// server stopped, one line on standard error says how, when, and whether the world was saved.
bool Server::shut_down() {
    const std::string cause = session_.quitting ? "quit" : terminal_.stop_cause();
    const std::optional<std::string> failure = engine_.stop();
    terminal_.drop_prompt();
    if (session_.quitting && !prompts_) {
        printer_->reply(failure ? Reply::failure(str("the world could not be saved: ", *failure)) : Reply::success());
    }
    terminal_.flush();

    // After a hang-up nobody is left to read the output, and a reader who took nothing while the server stopped
    // has been waited for long enough.
    const int error = terminal_.output_error();
    const bool output_lost = error != 0 && error != EINTR && !terminal_.hung_up();
    std::string line = str("orvane: stopped by ", cause, " at ", wall_clock_time(), ", ");
    line += failure ? str("but the world could not be saved: ", printable(*failure))
                    : str("and saved the world in ", world_folder(options_.engine.world));
    if (output_lost && !cause.starts_with("output")) {
        line += str("; the output could not be written: ", std::generic_category().message(error));
    }
    terminal_.write_error(line + "\n");
    return !failure && !output_lost;
}

}  // namespace orvane::server
