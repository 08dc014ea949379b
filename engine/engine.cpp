/*
 * Builds a world out of its parts, loads the mods on top of them and drives the result step by
 * step. Construction makes the parts, and start() then lets the mods register their content before
 * the terrain and the chunk loader are made from it. A step moves the clock, runs the game, loads
 * the chunks around the players and saves when enough steps have passed. Changed chunks and player
 * records are handed to the store first, and a commit then writes them together with the clock's
 * state. Most of the remaining methods pass a call on to the part that answers it.
 */
#include "engine/engine.h"

#include <random>
#include <stdexcept>

#include "engine/core/by_name.h"
#include "engine/core/json.h"
#include "engine/core/mod_set.h"
#include "engine/core/world_clock.h"
#include "engine/players/inventory_store.h"
#include "engine/players/node_interaction.h"
#include "engine/players/player_actions.h"
#include "engine/players/player_manager.h"
#include "engine/settings.h"
#include "engine/storage/chunk_loader.h"
#include "engine/storage/game_files.h"
#include "engine/storage/world_folder.h"
#include "platform/check.h"

namespace orvane::engine {
namespace {

WorldHeader new_world(const EngineOptions& options) {
    return {.seed = options.seed ? *options.seed : std::random_device()(),
            .terrain = options.terrain.value_or(TerrainKind::hills)};
}

// In stepped mode the saves come so fast that the server would mostly wait for the disk.
Durability durability(const EngineOptions& options) {
    return options.stepped ? Durability::kill : Durability::power_cut;
}

// Each run on a world has its own sequence, so that restarting does not replay the same luck.
Random random_for_run(const WorldHeader& header) {
    // The complement keeps the two generators apart. Without it, a seed of 3 on a run with 3
    // earlier ones would combine two equal values to 0, as would 4 with 4.
    return Random(Random(header.seed).bits() ^ Random(~header.earlier_runs).bits());
}

// Empty unless the last run on the world was cut short, or ended with a save that failed: what it did after its last
// completed save is gone.
std::string unclean_stop_notice(const std::string& world, const WorldStore& store) {
    if (!store.last_run_unclean()) return {};
    const WorldHeader& header = store.header();
    const Seconds game_time = static_cast<double>(header.clock.steps) / steps_per_second;
    // A save time of 0 counts as unknown and is left out of the sentence.
    const std::string when = header.saved_at ? str(" of ", local_time(header.saved_at), ",") : "";
    return str(world, " did not stop cleanly when it last ran: it goes on from its save", when, " at game time ",
               game_time, " s");
}

}  // namespace

// In the order of construction. The options are checked before anything is written to the disk.
struct Engine::Parts {
    Parts(Host& engine, EngineOptions given, Output& destination, std::vector<ModInfo> available_mods)
        : host(engine),
          output(destination),
          options(std::move(given)),
          mods(std::move(available_mods), options.with, options.without) {}

    // Members are initialised in the order of their declaration and destroyed in reverse. Several
    // take a reference to an earlier one or read from it, as the clock reads the store's header,
    // so a member must stay below what it uses.
    Host& host;
    Output& output;
    const EngineOptions options;
    const EngineSettings settings{options};
    ModSet mods;
    Log log{output, options.log_level};
    // An empty mod name means that the callback belongs to no mod, and the message then names
    // none. The log has to be declared above, since this function writes to it.
    CallbackGuard guard{[this](ModName mod, std::string_view what) {
        log.error(mod.empty() ? str("error in a callback: ", what) : str("error in mod \"", mod, "\": ", what));
    }};

    WorldFolder folder{options.world};
    WorldStore store{folder.database_path(), durability(options), new_world(options)};
    GameFiles files{folder, store};
    WorldClock clock{guard, store.header().clock, settings.time_speed, options.stepped};
    Random random = random_for_run(store.header());
    std::int64_t steps_since_save = 0;

    ContentRegistry registry{guard};
    EventHandlers events{guard};
    VoxelMap map{host, guard, registry, store.header().seed};
    ObjectStore objects{host, guard, registry, map};
    InventoryStore inventories{host, guard, registry, map};
    PlayerManager players{host, guard, output, registry, events, objects, inventories, options.singleplayer};
    NodeInteraction interaction{host, guard, registry, events};
    PlayerActions actions{host, guard, registry, events, objects, players, interaction};

    // These two need what the mods register.
    std::unique_ptr<Terrain> terrain;
    // Empty until start() has got through the mods and the terrain. step(), save() and status()
    // use it without asking, so they need a finished start, while unload_game() leaves it alone
    // because it also runs after a failed one.
    std::optional<ChunkLoader> chunks;

    std::string unclean_stop = unclean_stop_notice(options.world, store);  // until it is taken
};

// The parts get a reference to this engine while parts_ is still null. Their constructors may keep
// it, but a call through it that reaches parts_ would fail until the whole struct exists.
Engine::Engine(EngineOptions options, Output& output, std::vector<ModInfo> available_mods)
    : parts_(std::make_unique<Parts>(*this, std::move(options), output, std::move(available_mods))) {
    // C++ does not run the destructor of an object whose constructor throws, so the game is
    // unloaded here, while the parts still exist.
    try {
        start();
    } catch (...) {
        unload_game();
        throw;
    }
}

Engine::~Engine() {
    unload_game();
}

void Engine::start() {
    Parts& parts = *parts_;
    // Mods load first, then their loaded handlers run, and then the registry finishes. The terrain
    // below is given the registered ores, so it cannot be made any earlier.
    parts.mods.load(*this, parts.guard);
    parts.events.run_loaded();
    parts.registry.finish_loading();

    const WorldHeader& world = parts.store.header();
    // Kind and seed come from the world's header and not from the options, so an existing world
    // goes on with the terrain it began with.
    parts.terrain = make_terrain(world.terrain, world.seed, parts.registry, parts.registry.ores());
    // The map reads stored blocks through this function. It holds the store by reference, which
    // works because the store is declared before the map and so outlives it.
    parts.map.start(*parts.terrain, [&store = parts.store](ChunkPos pos) { return store.blocks(pos); });
    parts.players.set_start_point(parts.terrain->start_point().center());
    parts.chunks.emplace(parts.store, *parts.terrain, parts.map, parts.objects, parts.events, parts.log,
                         parts.settings.view_range);

    // Only now that the mods have loaded is this a run: one that failed to start has lost nothing.
    parts.folder.remove_draft();
    parts.store.begin_run();
}

// Entities and delayed calls may use their mod up to the end, and a mod the services.
void Engine::unload_game() {
    parts_->objects.shut_down();
    parts_->clock.drop_calls();
    parts_->mods.unload();
}

void Engine::step() {
    Parts& parts = *parts_;
    // The clock moves first, so that step handlers and delayed calls already see the new step. A
    // call filed for step 500 runs in the step that raises the counter to 500.
    parts.clock.advance();
    parts.events.run_step(step_length);
    parts.clock.run_due_calls();
    parts.objects.step();
    parts.players.step();
    parts.map.step();
    // Comes after everything above that can move a player, so that chunks are loaded around the
    // places where the players end up.
    follow_players();
    // The counter is raised before it is compared: with an interval of 100, the save comes at the
    // end of the 100th step after the previous one. The result can be dropped here, since save()
    // logs a failure itself.
    if (++parts.steps_since_save >= parts.settings.steps_between_saves) save();
}

void Engine::follow_players() {
    parts_->chunks->keep_around(parts_->players.positions());
    parts_->guard.request_cleanup();  // of what entities did while they were being stored
}

std::optional<std::string> Engine::save() {
    return save(RunState::goes_on);
}

// Only the entities run the game to give their data, and they come first: all the rest is of one moment.
std::optional<std::string> Engine::save(RunState run) {
    Parts& parts = *parts_;
    // Reset before the attempt, whatever its outcome. After a failure the next automatic save
    // waits for a full interval instead of trying again in the very next step.
    parts.steps_since_save = 0;
    parts.chunks->store_changes();
    // These are the connected players. The record of one who has left was handed to the store by
    // disconnect().
    for (const std::string& name : parts.players.names()) {
        parts.store.put_player(name, parts.players.record(name).encode());
    }
    std::optional<std::string> failure;
    try {
        parts.store.commit(parts.clock.state(), run);
        // Reached only if the commit did not throw. A failure to write the copies makes the whole
        // save count as failed, although the database has been committed by then.
        failure = parts.files.write_copies();
    } catch (const DatabaseError& error) {
        failure = error.what();
    }
    if (!failure) return std::nullopt;
    parts.store.mark_incomplete();  // until a save writes all of it
    parts.log.error(str("cannot save the world: ", *failure));
    return failure;
}

std::optional<std::string> Engine::stop() {
    // disconnect() is used instead of leave() because there is no point in loading chunks anew
    // after each departure. The records it hands over are committed by the save that follows.
    for (const std::string& name : parts_->players.names()) disconnect(name);
    return save(RunState::ends);
}

Player Engine::join(std::string_view name, std::optional<Vec3> pos) {
    Parts& parts = *parts_;
    // The name is checked before anything is read, and the position before the player is
    // connected, so a refused join leaves no trace.
    parts.players.check_may_join(name);
    const std::optional<std::string> stored = parts.store.player(name);
    PlayerRecord record = stored ? PlayerRecord::decode(*stored) : parts.players.newcomer();
    // A position given by the caller wins over the stored one, which in turn is there for a
    // returning player. The check below applies to whichever was chosen, so a stored position
    // outside the world is refused too.
    record.pos = pos.value_or(record.pos);
    if (!in_world(record.pos)) throw std::runtime_error("that position is outside the world");

    // The entities that are loaded for the player find them there, as a pet must find its owner.
    const Player player = parts.players.connect(name, std::move(record));
    // Loads the surroundings before the join handlers run, so that they find the map around the
    // player in place.
    follow_players();
    parts.events.run_join(player);
    follow_players();  // a join handler may have moved them
    return player;
}

void Engine::leave(std::string_view name) {
    // Leaving under a name that is not connected does nothing, so a repeated call does no harm.
    if (!parts_->players.find(name)) return;
    disconnect(name);
    follow_players();
}

void Engine::disconnect(std::string_view name) {
    // Taking the player out yields the final record, which goes to the store without a commit. It
    // becomes part of the saved world with the next save.
    parts_->store.put_player(name, parts_->players.leave(name).encode());
}

void Engine::teleport(const Player& player, Vec3 pos) {
    // Unlike join(), this ignores a place outside the world without an error, and the player stays
    // attached and where they were.
    if (!in_world(pos)) return;
    player.detach();
    player.set_position(pos);
    follow_players();
}

EngineStatus Engine::status() const {
    return {.time = parts_->clock.game_time(),
            .time_of_day = parts_->clock.time_of_day(),
            .chunks = parts_->map.chunk_count(),
            .objects = parts_->objects.count(),
            .errors = parts_->guard.errors(),
            .damaged = parts_->chunks->damaged_chunks()};
}

std::vector<std::string> Engine::take_notices() {
    std::vector<std::string> notices;
    // The exchange leaves an empty string behind, so a second call does not repeat the notice.
    if (!parts_->unclean_stop.empty()) notices.push_back(std::exchange(parts_->unclean_stop, {}));
    for (std::string& report : parts_->chunks->take_damage_reports()) notices.push_back(std::move(report));
    return notices;
}

void Engine::set_time_of_day(double fraction) {
    parts_->clock.set_time_of_day(fraction);
}

std::vector<std::string> Engine::mod_names() const {
    return parts_->mods.names();
}

// The getters from here to guard() give the parts by their concrete types. Some of the overrides
// after them return the same objects through the Host interfaces: registry() and
// content_registry() share one registry.
ContentRegistry& Engine::content_registry() {
    return parts_->registry;
}

VoxelMap& Engine::voxel_map() {
    return parts_->map;
}

ObjectStore& Engine::object_store() {
    return parts_->objects;
}

InventoryStore& Engine::inventory_store() {
    return parts_->inventories;
}

PlayerManager& Engine::player_manager() {
    return parts_->players;
}

PlayerActions& Engine::player_actions() {
    return parts_->actions;
}

CallbackGuard& Engine::guard() {
    return parts_->guard;
}

Registry& Engine::registry() {
    return parts_->registry;
}

Events& Engine::events() {
    return parts_->events;
}

Map& Engine::map() {
    return parts_->map;
}

Objects& Engine::objects() {
    return parts_->objects;
}

Players& Engine::players() {
    return parts_->players;
}

Inventories& Engine::inventories() {
    return parts_->inventories;
}

Interaction& Engine::interaction() {
    return parts_->interaction;
}

Clock& Engine::clock() {
    return parts_->clock;
}

WorldFiles& Engine::files() {
    return parts_->files;
}

Random& Engine::random() {
    return parts_->random;
}

void Engine::log(LogLevel level, std::string_view text) {
    parts_->log.write(level, text);
}

bool Engine::logs(LogLevel level) const {
    return parts_->log.shows(level);
}

void Engine::print(std::string_view text) {
    parts_->output.print(text);
}

void Engine::play_sound(const SoundSpec& sound, Vec3 pos) {
    // A sound without a name or outside the world is dropped silently, so callers need not test
    // for either.
    if (!sound.name.empty() && in_world(pos)) parts_->output.sound(sound.name, pos);
}

void Engine::add_particles(const ParticleSpawner& spawner) {
    parts_->output.particles(spawner.texture, spawner.amount);
}

std::uint64_t Engine::seed() const {
    return parts_->store.header().seed;
}

TerrainKind Engine::terrain() const {
    return parts_->store.header().terrain;
}

std::vector<std::string> Engine::unread_settings() const {
    std::vector<std::string> unread;
    for (const auto& [key, value] : parts_->options.settings) {
        // The answer depends on which mods are loaded: leaving out a mod turns the settings that
        // only it declares into unread ones.
        if (!reads_setting(key)) unread.push_back(key);
    }
    return unread;
}

bool Engine::reads_setting(std::string_view key) const {
    return EngineSettings::is_engine_key(key) || parts_->mods.declares_setting(key);
}

// The check keeps the mods' declarations true, so that unread_settings() never names a key that works.
std::optional<std::string> Engine::setting(std::string_view key) const {
    // Fails for an undeclared key even if the options give it a value, so a missing declaration
    // shows up whether or not the operator has set the key.
    if (!reads_setting(key)) [[unlikely]] {
        fail(str("the setting \"", key, "\" is read, but no loaded mod declares it"));
    }
    const std::string* value = find_in(parts_->options.settings, key);
    // Absent means that the key is declared but not set, and the caller picks the default.
    return value ? std::optional(*value) : std::nullopt;
}

std::string Engine::serialize(const Value& value) const {
    return to_json(value);
}

Value Engine::deserialize(std::string_view text) const {
    return from_json(text);
}

bool Engine::is_installed(std::string_view mod_name) const {
    return parts_->mods.contains(mod_name);
}

std::string_view Engine::current_mod() const {
    return parts_->guard.current_mod();
}

Mod* Engine::find_mod(std::string_view mod_name) {
    return parts_->mods.state(mod_name);
}

}  // namespace orvane::engine
