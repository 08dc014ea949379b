/*
 * Drives a game world through console lines as one acting player at a time, and throws at the
 * first thing that goes wrong. run_line records a line, runs it, folds the reply into the digest,
 * has review_output drain what the world put out, and then checks the invariants. review_output
 * also keeps open_forms_ current, and open_form, press, submit and forge rely on that to know what
 * the acting player's client has on screen. shut_down and forge also reach the world directly, so
 * they call review_output themselves.
 */
#include "tests/simulation/stage.h"

#include <algorithm>

#include "engine/players/player_actions.h"
#include "server/console/json.h"
#include "server/console/replies.h"
#include "tests/simulation/invariants.h"
#include "zelk/runtime.h"

namespace orvane::test::simulation {
namespace {

// The console also turns an exception from the engine into a refusal.
bool blames_the_line(std::string_view error) {
    // Only errors with these beginnings get past run_line; any other text, such as that of an
    // engine exception, ends the play.
    return error.starts_with("expected ") || error.starts_with("no such ");
}

// The name under which the console looks a FORM up, where a POS stands for its node's stored form. Absent for a POS
// outside the world, which is a wrong line.
std::optional<std::string> console_form_name(std::string_view form) {
    const std::optional<Vec3> pos = parse_position(form);
    if (!pos) return std::string(form);
    if (!in_world(*pos)) return std::nullopt;
    return engine::stored_form_name(to_node(*pos));
}

std::string submit_line(std::string_view form, const FormFields& fields) {
    std::string line = str("submit ", word(form));
    for (const auto& [name, value] : fields) line += str(' ', word(name), ' ', word(value));
    return line;
}

// Unlike the world's, and unlike that of another scenario.
Random own_sequence(const Scenario& scenario, std::uint64_t seed) {
    // Each letter reseeds the generator, so the order of the letters counts as well as which ones
    // they are.
    for (const char letter : scenario.name) seed = Random(seed + letter).bits();
    return Random(seed);
}

}  // namespace

std::string word(std::string_view text) {
    return server::to_json(text);
}

std::string word(Vec3 pos) {
    return str(pos.x, ',', pos.y, ',', pos.z);
}

std::string word(NodePos pos) {
    return word(pos.center());
}

std::string word(Object object) {
    return str('#', server::id_value(object).number().value_or(0));
}

// The world runs once with nobody in it, because shut_down can write the scenario's zelk settings
// only through a running Runtime. start_up then brings up the world that is played on. acting_
// must be set by then, since start_up ends by joining that player.
Stage::Stage(const Scenario& scenario, std::uint64_t seed, std::ostream* trace)
    : random(own_sequence(scenario, seed)), scenario_(scenario), seed_(seed), trace_(trace), acting_("alice") {
    WorldSetup unvisited = setup_of(scenario_, seed_);
    unvisited.singleplayer = false;
    world.start(unvisited);
    shut_down(Ending::stop);
    start_up();
}

void Stage::shut_down(Ending ending) {
    record(ending == Ending::stop ? "# stop" : "# kill");
    for (const auto& [key, value] : scenario_.zelk_settings) {
        world.mod<zelk::Runtime>().settings.zelk_set_world_setting(key, value);
    }
    ending == Ending::stop ? world.stop() : world.kill();
    review_output();
    open_forms_.clear();
}

void Stage::start_up(std::string_view without_mod) {
    record(str("# start", without_mod.empty() ? "" : " without ", without_mod));
    WorldSetup setup = setup_of(scenario_, seed_);
    // shut_down reaches into zelk's Runtime, so that mod stays in even when it is the one named.
    if (without_mod != zelk::Runtime::mod_name) std::erase(setup.mods, without_mod);
    world.start(std::move(setup));
    // Entries stay for good, though the setup is built afresh and the mod is back at the next
    // start: check_invariants hears of every mod that was ever missing.
    if (!without_mod.empty() && !world.host().is_installed(without_mod)) left_out_.emplace(without_mod);
    act_as(acting_);
}

void Stage::act_as(std::string_view name) {
    // start_up passes acting_ itself, so the text is copied before the member changes.
    acting_ = std::string(name);
    if (world.host().players().find(acting_)) return void(run("as ", acting_));
    // Erased before the join, so that a form shown during the join is kept.
    open_forms_.erase(acting_);
    run("join ", acting_);
    if (acting_ != "alice") return;
    for (const std::string& privilege : run("registered privileges")["names"].texts()) run("grant ", privilege);
}

void Stage::leave() {
    run("leave");
    open_forms_.erase(acting_);
}

std::string Stage::any_player_name() {
    const char* const names[] = {"alice", "alice", "bob", scenario_.singleplayer ? "singleplayer" : "Eve_-1"};
    return random.pick(names);
}

void Stage::wield(std::string_view item) {
    const ItemStack stack(item);
    if (!world.inventory().room_for_item("main", stack)) {
        record("# empty the inventory");
        // Clears every slot, not just one, and does so directly rather than by console lines.
        for (int slot = 0; slot < world.inventory().size("main"); ++slot) world.inventory().set_stack("main", slot, {});
    }
    run("give ", word(item));
    // An item string may carry a count, which only the line before needs: "default:tree 9" gives
    // nine and wields "default:tree".
    run("wield ", word(stack.name));
}

NodePos Stage::ground(int reach) {
    const NodePos offset{random.range(-reach, reach), 0, random.range(-reach, reach)};
    return ground_at(to_node(*world.player().position()) + offset);
}

// Climbs out of solid nodes to the first air, then sinks to the first node that is not air. With
// ground up to y = 7, a start at 4 climbs to 8 and sinks to 7, and a start at 10 just sinks to 7.
// If 40 nodes up there is still no air, `near` comes back; if there is no ground within 40 nodes
// below, the result is the air node at that depth.
NodePos Stage::ground_at(NodePos near) {
    constexpr int vertical_reach = 40;
    const auto is_air = [&](NodePos pos) { return world.host().map().content(pos) == ContentId::air; };
    NodePos pos = near;
    while (pos.y < near.y + vertical_reach && !is_air(pos)) ++pos.y;
    while (pos.y > near.y - vertical_reach && is_air(pos)) --pos.y;
    return pos.y == near.y + vertical_reach ? near : pos;
}

Object Stage::nearby(std::string_view prefix) {
    constexpr double reach = 24;
    std::vector<Object> found = world.host().objects().inside_radius(*world.player().position(), reach);
    std::erase_if(found, [&](Object object) { return !object.entity_name().starts_with(prefix); });
    return found.empty() ? Object() : random.pick(found);
}

// Relies on all() listing objects in order of creation: the entity is the first one listed after
// what was the newest before the placing. With 7 as the newest and then 7, 8, 9, the result is 8.
// It is null if nothing was added, or if the former newest is itself gone. The list must not be
// empty beforehand.
Object Stage::set_down(std::string_view item, NodePos ground) {
    const Object newest = world.host().objects().all().back();
    wield(item);
    run("place ", word(ground));
    const std::vector<Object> all = world.host().objects().all();
    const auto found = std::ranges::find(all, newest);
    return all.end() - found > 1 ? found[1] : Object();
}

ShownForm Stage::open_form() {
    const auto open = open_forms_.find(acting_);
    // A copy, so a caller can go on using it while further lines replace or close the form.
    return open == open_forms_.end() ? read_form("", world.player().inventory_form()) : open->second;
}

void Stage::press(std::string_view caption, const FormFields& further_fields) {
    const ShownForm form = open_form();
    const auto button = std::ranges::find(form.inputs, std::vector{str(caption)}, &ShownForm::Input::choices);
    // A missing button is no failure, so callers can press on without knowing which form came up.
    if (button == form.inputs.end()) return;
    FormFields fields = further_fields;
    fields[button->name] = caption;
    submit(form.name, fields);
}

void Stage::submit(std::string_view form, const FormFields& fields) {
    check(holds_open(form), "a client submits only the form that it holds open, or the inventory form");
    const Value reply = run_line(submit_line(form, fields));
    // Stricter than run_line: here even an error that blames the line fails, since a real client
    // could have sent this form.
    if (const auto error = reply["error"].text())
        fail(str("the console refused a form that ", acting_, " holds open: ", *error));
}

void Stage::forge(std::string_view form, const FormFields& fields) {
    if (holds_open(form)) return submit(form, fields);
    const std::string error = run_line(submit_line(form, fields))["error"].text().value_or("");
    // A form with a lookup name must be refused as unknown, and a position outside the world as a
    // bad position. An empty error means that the console took the form.
    const bool refused = error.starts_with(console_form_name(form) ? "no such form" : "expected POS");
    if (!refused) {
        fail(str("the console ", error.empty() ? "took" : "refused for another reason", " a form that ", acting_,
                 " does not hold open: ", word(form), ' ', error));
    }
    ++reached["forgeries"];

    record("# forged");
    const std::optional<Vec3> pos = parse_position(form);
    pos ? world.submit(to_node(*pos), fields) : world.submit(form, fields);
    review_output();
    check_invariants(world, left_out_);
}

bool Stage::holds_open(std::string_view form) const {
    const auto open = open_forms_.find(acting_);
    // The inventory form has the empty name and counts as open at all times. A position outside
    // the world has no lookup name and so matches nothing.
    return form.empty() || (open != open_forms_.end() && console_form_name(form) == open->second.name);
}

Value Stage::run_line(const std::string& line) {
    // Recorded before it runs, so that the line that breaks something is the last in the record.
    record(line);
    Value reply = world.console(line);
    if (const auto error = reply["error"].text(); error && !blames_the_line(*error)) fail(*error);
    // The factor makes the order of replies count. std::hash promises equal results only within
    // one run of a program, so digests from two processes cannot be compared.
    digest = digest * 31 + std::hash<std::string>()(server::to_json(reply));
    review_output();
    check_invariants(world, left_out_);
    return reply;
}

void Stage::record(std::string line) {
    if (trace_) *trace_ << line << std::endl;
    remember(recent_lines, std::move(line));
}

void Stage::review_output() {
    // Comes before the exchange below, which takes the log lines away.
    if (world.callback_errors() > 0) {
        std::string errors;
        for (const std::string& line : world.log_lines(LogLevel::error)) errors += "\n" + line;
        fail("a callback failed:" + errors);
    }
    const Transcript output = std::exchange(world.output, {});
    for (const auto& [level, text] : output.log) {
        if (trace_ && level == LogLevel::error) *trace_ << "# " << text << '\n';
        digest = digest * 31 + std::hash<std::string>()(text);
    }
    // In the order in which a client sees them: a death closes the form that was open.
    for (std::size_t form = 0, death = 0; form < output.forms.size() || death < output.deaths.size();) {
        // forms_before_death tells how many forms had been shown when the death came. With forms A
        // and B and a count of 1, A opens, the death closes it, and B opens and stays.
        if (death < output.deaths.size() && output.forms_before_death[death] <= form) {
            open_forms_.erase(output.deaths[death++]);
        } else {
            const auto& [to, name, text] = output.forms[form++];
            remember(recent_forms, open_forms_[to] = read_form(name, text));
        }
    }
    for (const auto& [name, pos] : output.sounds) reached["explosions"] += name == "tnt_explode";
    reached["deaths"] += static_cast<int>(output.deaths.size());
}

}  // namespace orvane::test::simulation
