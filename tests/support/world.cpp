/*
 * Runs the engine inside the test and plays it through the calls a player's actions would make.
 * start() turns a WorldSetup into a Server, which holds the engine, its output recorder and a
 * console session; the session's acting name decides which player an action or a question is for.
 * What the engine puts out is copied into the World's transcript, where chat(), last_form() and
 * the log questions look it up. wait() and wait_until() move the game on step by step. The
 * transcript, the folder and the error count belong to the World, so they outlast a restart.
 */
#include "tests/support/world.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/map/voxel_map.h"
#include "engine/objects/object_store.h"
#include "engine/players/inventory_store.h"
#include "engine/players/player_actions.h"
#include "engine/players/player_manager.h"
#include "server/console/console.h"
#include "tests/support/basic_mod.h"

namespace orvane::test {
namespace {

// Copies each piece of output, since the views it is handed need not outlive the call. It writes
// to the World's own transcript, which must outlive the server.
class Recorder final : public engine::Output {
public:
    explicit Recorder(Transcript& transcript) : to_(transcript) {}

    void chat(std::string_view to, std::string_view text) override { to_.chat.push_back({str(to), str(text)}); }
    void form(std::string_view to, std::string_view name, std::string_view text) override {
        to_.forms.push_back({str(to), str(name), str(text)});
    }
    void log(LogLevel level, std::string_view text) override { to_.log.push_back({level, str(text)}); }
    void print(std::string_view text) override { to_.prints.emplace_back(text); }
    void sound(std::string_view name, Vec3 pos) override { to_.sounds.push_back({str(name), pos}); }
    void particles(std::string_view texture, int amount) override { to_.particles.push_back({str(texture), amount}); }
    void died(std::string_view player) override {
        to_.deaths.emplace_back(player);
        // Keeps this list in step with `deaths`. If two forms came before a death, 2 is stored,
        // and forms[2] is the first one shown after it.
        to_.forms_before_death.push_back(to_.forms.size());
    }

private:
    Transcript& to_;
};

bool has_mod(const std::vector<ModInfo>& mods, std::string_view name) {
    return std::ranges::find(mods, name, &ModInfo::name) != mods.end();
}

// Adds a mod and, through recursion, what it depends on; optional dependencies are not followed. A
// name already in the list is skipped, so a test's own mod takes the place of a shipped one. As a
// mod is added before its dependencies are visited, a circle of dependencies ends too.
void add_shipped_mod(std::vector<ModInfo>& mods, const std::string& name) {
    if (has_mod(mods, name)) return;
    const std::vector<ModInfo> linked = linked_mods();
    const auto found = std::ranges::find(linked, name, &ModInfo::name);
    check(found != linked.end(), str("this program is not linked with the mod ", name, "; see tests/CMakeLists.txt"));
    mods.push_back(*found);
    mods.back().on_by_default = true;
    // `found` points into `linked`, not into `mods`, so it stays valid while the recursion makes
    // `mods` grow.
    for (const std::string& dependency : found->depends) add_shipped_mod(mods, dependency);
}

std::vector<ModInfo> mods_of(const WorldSetup& setup) {
    std::vector<ModInfo> mods = setup.own_mods;
    for (const std::string& name : setup.mods) add_shipped_mod(mods, name);
    if (!has_mod(mods, "default")) {
        // Done before basic_mod() is added, so that "basic" does not come to depend on itself. The
        // dependency is optional, and lets the other mods find the basic nodes registered.
        for (ModInfo& mod : mods) mod.optional_depends.push_back("basic");
        mods.push_back(basic_mod());
    }
    if (setup.load) {
        // The comma runs the test's function and then returns null, as this mod has no state to
        // hand over.
        ModInfo last{.name = "test", .load = [load = setup.load](Host& host) { return load(host), nullptr; }};
        for (const ModInfo& mod : mods) {
            // Depending on every mod that is on by default is what puts "test" behind them. A mod
            // that is off is left out, so that it is not demanded.
            if (mod.on_by_default) last.depends.push_back(mod.name);
        }
        mods.push_back(std::move(last));
    }
    return mods;
}

engine::EngineOptions options_of(const WorldSetup& setup, const std::string& folder) {
    engine::EngineOptions options{.world = folder,
                                  .seed = setup.seed,
                                  .terrain = setup.hills ? engine::TerrainKind::hills : engine::TerrainKind::flat,
                                  .settings = setup.settings,
                                  .singleplayer = setup.singleplayer,
                                  .stepped = true,
                                  .log_level = setup.log_level};
    // try_emplace() leaves a value from the setup as it is. The options hold a copy of the
    // settings, so setup_ does not gain the default and a restart starts from what the test gave.
    options.settings.try_emplace("view_range", "16");
    return options;
}

// Sorts each axis by itself, so any two opposite corners will do: {0,5,0} and {3,1,2} give {0,1,0}
// to {3,5,2}.
Area box(NodePos a, NodePos b) {
    return {{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)},
            {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}};
}

// Rounds to the nearest whole step: 2.5 steps become 3, and 0.4 become none, so a very short wait
// may not move the game at all.
long steps_in(Seconds time) {
    return std::lround(time * engine::steps_per_second);
}

}  // namespace

// The order of the members matters: the engine is given the recorder, and the session the engine.
// They are destroyed the other way round, so neither is left with a dead reference.
struct World::Server {
    explicit Server(World& world)
        : recorder(world.output), engine(options_of(world.setup_, world.folder()), recorder, mods_of(world.setup_)) {}

    Recorder recorder;
    engine::Engine engine;
    server::Session session{engine};
};

// Defined here, where Server is complete, because the unique_ptr must be able to delete it.
World::World() = default;
World::~World() = default;

void World::start(WorldSetup setup) {
    check(!server_, "the server is running already");
    // Stored first, as Server's constructor reads setup_ for the engine's options and mods.
    setup_ = std::move(setup);
    server_ = std::make_unique<Server>(*this);
    if (setup_.singleplayer) join(engine::singleplayer_name);
}

// The server is taken down before the failure is reported, so that the World can be started again
// even after a failed save. Without a server this does nothing.
void World::stop() {
    const std::optional<std::string> failure = server_ ? engine().stop() : std::nullopt;
    kill();
    check(!failure, "the world could not be saved");
}

void World::kill() {
    // The count lives in the engine, so it must be read before the engine goes.
    earlier_errors_ = callback_errors();
    server_.reset();
}

void World::save() {
    check(!engine().save(), "the world could not be saved");
}

void World::restart() {
    // The parameter is taken by value, so start() moves from a copy and not from setup_ into
    // itself.
    restart(setup_);
}

// Names are noted down before stop(), since player handles die with the engine.
void World::restart(WorldSetup setup) {
    std::vector<std::string> names = server_ ? engine().player_manager().names() : std::vector<std::string>();
    const std::string acting = server_ ? server().session.acting : "";
    stop();
    start(std::move(setup));
    // start() joins this player itself if the new setup is for single player; joining here as well
    // would do it twice.
    std::erase(names, engine::singleplayer_name);
    for (const std::string& name : names) join(name);
    // Each join() changes who acts, so the earlier choice is put back last, if that player is
    // connected again.
    if (host().players().find(acting)) as(acting);
}

Player World::join(std::string_view name, std::optional<Vec3> pos) {
    engine().join(name, pos);
    return as(name);
}

// Keeps the name and not a handle; player() looks the player up anew on each call.
Player World::as(std::string_view name) {
    server().session.acting = server().session.connected_player(name).name();
    return player();
}

void World::leave() {
    engine().leave(player().name());
    // Cleared after the engine's leave(), which still needs the name. Nobody acts until the next
    // join() or as().
    server().session.acting.clear();
}

Player World::player() {
    return server().session.player();
}

void World::go_to(Vec3 pos) {
    engine().teleport(player(), pos);
}

void World::face(double yaw) {
    player().set_yaw(yaw);
}

void World::hold(Controls controls) {
    engine().player_manager().set_controls(player().name(), controls);
}

void World::grant(std::string_view privilege) {
    engine().player_manager().set_privilege(player().name(), privilege, true);
}

void World::revoke(std::string_view privilege) {
    engine().player_manager().set_privilege(player().name(), privilege, false);
}

int World::give(const ItemStack& stack) {
    // add_item() returns what found no room: of 5 items with 2 left over, 3 fitted.
    return stack.count - inventory().add_item("main", stack).count;
}

// An empty stack, as wield_hand() passes, skips the giving and looks for an empty slot, so it
// fails when "main" has none.
void World::wield(const ItemStack& stack) {
    if (!stack.empty() && count(stack.name) == 0) give(stack);
    const auto slots = host().inventories().slots(inventory().location(), "main");
    // Slots hold real item names, so an alias must be resolved before the comparison.
    const auto found = std::ranges::find(slots, engine().content_registry().resolve(stack.name), &ItemStack::name);
    check(found != slots.end(), "the player's inventory is full");
    wield_slot(static_cast<int>(found - slots.begin()));
}

void World::wield_slot(int index) {
    engine().player_manager().set_wield_slot(player().name(), index);
}

void World::wield_hand() {
    wield({});
}

bool World::dig(NodePos pos) {
    return engine().player_actions().dig(player(), pos);
}

void World::punch(NodePos pos) {
    engine().player_actions().punch(player(), pos);
}

void World::punch(Object target) {
    engine().player_actions().punch(player(), target);
}

void World::use() {
    engine().player_actions().use(player(), {});
}

void World::use(NodePos pos, NodePos face) {
    // `above` is the neighbour on the side of the face: pos {0,0,0} with the face {0,1,0} gives
    // {0,1,0}.
    engine().player_actions().use(player(), {.type = PointedThing::Type::node, .under = pos, .above = pos + face});
}

void World::use(Object target) {
    engine().player_actions().use(player(), {.type = PointedThing::Type::object, .object = target});
}

void World::place(NodePos against, NodePos face) {
    engine().player_actions().place(player(), against, against + face);
}

void World::rightclick(Object target) {
    engine().player_actions().rightclick(player(), target);
}

int World::move(const Slot& from, const Slot& to, std::optional<int> count) {
    return engine().inventory_store().move(player(), {from.inventory.location(), from.list, from.index},
                                           {to.inventory.location(), to.list, to.index}, count);
}

void World::submit(std::string_view form_name, const FormFields& fields) {
    engine().player_actions().submit(player(), form_name, fields);
}

void World::submit(NodePos pos, const FormFields& fields) {
    engine().player_actions().submit(player(), pos, fields);
}

// Turns an error in the reply into an exception. To look at the error itself, call console() with
// the same line.
void World::command(std::string_view line) {
    check(line.starts_with('/'), "a chat command begins with a slash");
    if (const auto error = console(line)["error"].text()) fail(*error);
}

// Goes through the 3 by 3 grid row by row. With rows {{"a", "b"}, {"c"}}, cell 3 is row 1, column
// 0 and gets "c", while cell 4 has no entry and is cleared. Entries beyond the third row or column
// are ignored, and no rows at all leave the grid as it stands.
ItemStack World::craft(const std::vector<std::vector<std::string>>& rows) {
    constexpr std::size_t width = 3;
    for (std::size_t cell = 0; !rows.empty() && cell < width * width; ++cell) {
        const std::size_t row = cell / width, column = cell % width;
        const bool given = row < rows.size() && column < rows[row].size();
        inventory().set_stack("craft", static_cast<int>(cell), given ? rows[row][column] : "");
    }
    return engine().inventory_store().craft(player());
}

void World::wait(Seconds time) {
    for (long left = steps_in(time); left > 0; --left) step();
}

void World::step() {
    engine().step();
}

// The condition is tested before each step and once more after the last, so a limit of 3 steps
// means up to 4 tests. With a limit of 0 it is tested once and nothing moves.
bool World::wait_until(const std::function<bool()>& condition, Seconds limit) {
    for (long left = steps_in(limit); !condition(); --left) {
        if (left <= 0) return false;
        step();
    }
    return true;
}

void World::set_time(double time_of_day) {
    engine().set_time_of_day(time_of_day);
}

void World::setnode(NodePos pos, std::string_view name, int param2) {
    // param2 is cut to one byte, so it should be within 0..255; 256 would become 0.
    host().map().set_node(pos, {server().session.node_id(name), static_cast<std::uint8_t>(param2)});
}

void World::fill(NodePos corner, NodePos opposite, std::string_view name) {
    engine().voxel_map().fill(box(corner, opposite), {server().session.node_id(name)});
}

Object World::spawn(std::string_view name, Vec3 pos, std::string_view data) {
    // Checked first, so that a misspelt name fails with a message that shows it.
    if (!host().registry().entity_def(name)) fail(str("no such entity: ", name));
    return host().objects().add_entity(pos, name, data);
}

Value World::console(std::string_view line) {
    // A line that yields no reply gives the fields of an empty one.
    return server::execute(server().session, line).value_or(server::Reply{}).fields;
}

std::string World::node(NodePos pos) {
    return std::string(host().registry().content_name(host().map().content(pos)));
}

int World::param2(NodePos pos) {
    return host().map().get_node(pos).param2;
}

int World::light(NodePos pos) {
    return host().map().light(pos).value();
}

std::string World::meta(NodePos pos, std::string_view key) {
    return host().map().meta(pos, key);
}

std::vector<NodePos> World::find(std::string_view name_or_group, NodePos corner, NodePos opposite) {
    return host().map().find_nodes(box(corner, opposite), host().registry().node_set({str(name_or_group)}));
}

Inventory World::inventory() {
    return player().inventory();
}

Inventory World::inventory(NodePos pos) {
    return host().node_inventory(pos);
}

Inventory World::inventory(std::string_view detached_name) {
    return {host(), InventoryLocation::detached(detached_name)};
}

ItemStack World::wielded() {
    return player().wielded_item();
}

int World::count(std::string_view item) {
    // Resolves an alias first. The static count() below compares names as they are, so it must be
    // given the real one.
    return count(engine().content_registry().resolve(item), inventory());
}

int World::count(std::string_view item, const Inventory& inventory, std::string_view list) {
    int total = 0;
    // Each item string is read back into a stack, and the counts of matching stacks are summed: 5
    // and 3 of an item make 8.
    for (const ItemStack stack : items(inventory, list)) total += stack.name == item ? stack.count : 0;
    return total;
}

std::vector<std::string> World::items(const Inventory& inventory, std::string_view list) {
    std::vector<std::string> found;
    for (int slot = 0; slot < inventory.size(list); ++slot) found.push_back(inventory.stack(list, slot).to_string());
    // After this, a place in the result is no longer a slot number: with slot 1 empty, the item of
    // slot 2 comes second.
    std::erase(found, "");
    return found;
}

std::vector<Object> World::objects(std::string_view prefix) {
    std::vector<Object> found = host().objects().all();
    std::erase_if(found,
                  [&](Object object) { return object.is_player() || !object.entity_name().starts_with(prefix); });
    return found;
}

std::vector<std::string> World::dropped_items() {
    std::vector<std::string> found;
    for (const Object item : objects(dropped_item_name)) {
        // value() throws if such an entity holds no item.
        found.push_back(engine().object_store().inspect(item.id()).item.value().to_string());
    }
    return found;
}

std::string World::data(Object object) {
    return engine().object_store().inspect(object.id()).data;
}

std::string World::texture_mod(Object object) {
    return engine().object_store().inspect(object.id()).texture_mod;
}

// Looks through the whole transcript, including what came before a restart, unless the test has
// cleared it.
std::vector<std::string> World::chat() {
    std::vector<std::string> texts;
    for (const auto& [to, text] : output.chat) {
        if (to == player().name()) texts.push_back(text);
    }
    return texts;
}

std::string World::last_chat() {
    const std::vector<std::string> texts = chat();
    return texts.empty() ? "" : texts.back();
}

Transcript::Form World::last_form() {
    const auto found =
        std::ranges::find(output.forms.rbegin(), output.forms.rend(), player().name(), &Transcript::Form::to);
    return found == output.forms.rend() ? Transcript::Form{} : *found;
}

std::vector<std::string> World::log_lines() const {
    std::vector<std::string> texts;
    for (const Transcript::LogLine& line : output.log) texts.push_back(line.text);
    return texts;
}

std::vector<std::string> World::log_lines(LogLevel level) const {
    std::vector<std::string> texts;
    for (const Transcript::LogLine& line : output.log) {
        if (line.level == level) texts.push_back(line.text);
    }
    return texts;
}

bool World::logged(std::string_view part_of_a_line) const {
    return std::ranges::any_of(output.log,
                               [&](const auto& line) { return line.text.find(part_of_a_line) != line.text.npos; });
}

std::vector<std::string> World::sounds() const {
    std::vector<std::string> names;
    for (const Transcript::Sound& sound : output.sounds) names.push_back(sound.name);
    return names;
}

std::uint64_t World::callback_errors() const {
    // Adds the running engine's count to what kill() kept: 2 before a restart and 1 since make 3.
    return earlier_errors_ + (server_ ? server_->engine.guard().errors() : 0);
}

Host& World::host() {
    return engine();
}

engine::Engine& World::engine() {
    return server().engine;
}

const std::string& World::folder() const {
    return folder_.path();
}

// Access to the engine and the session goes through here, so an action before start() or after
// stop() fails with this message and not on a null pointer.
World::Server& World::server() {
    check(server_ != nullptr, "the server is not running: start() it first");
    return *server_;
}

}  // namespace orvane::test
