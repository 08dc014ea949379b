/*
 * Carries out the operator's commands: they advance the clock, hand out items and privileges,
 * write to the map, add entities, and save or stop the server. Each handler reads its words from
 * Arguments, acts through the session's engine and returns Fields; a matching show function, where
 * there is one, words those same fields for a person. The table at the end ties usage, summary,
 * handler and show function together. Failures leave a handler as exceptions, and names are
 * checked before anything is changed.
 */
#include <limits>
#include <stdexcept>

#include "engine/items/content_registry.h"
#include "engine/map/voxel_map.h"
#include "engine/players/player_manager.h"
#include "server/console/command.h"
#include "server/console/help.h"
#include "server/console/layout.h"
#include "server/console/replies.h"

namespace orvane::server {
namespace {

// Runs whole steps only and carries the fraction over in steps_owed, so that many short waits add
// up: after two waits of half a step each, the second one runs a step.
Fields wait(Session& session, Arguments& arguments) {
    constexpr Seconds longest = 1e9;
    constexpr double rounding_error = 1e-6;
    double steps = session.steps_owed + arguments.number("SECONDS", 0, longest) * engine::steps_per_second;
    // The tolerance lets a sum that rounding left just under 1 count as a full step. What remains
    // may then be slightly below zero, and carrying it over evens that out.
    for (; steps > 1 - rounding_error; --steps) {
        // Asked before each step. This return skips the assignment below, so the steps not yet run
        // are not added to the debt.
        if (!session.await_step()) return {{"interrupted", true}};
        session.engine.step();
    }
    session.steps_owed = steps;
    return {};
}

std::string show_waited(const Value& reply) {
    return reply["interrupted"] == true ? "interrupted\n" : "ok\n";
}

Fields set_time(Session& session, Arguments& arguments) {
    session.engine.set_time_of_day(arguments.number("FRACTION", 0, 1));
    return {};
}

// In decimal digits alone, as the count of an item string is, though this one may fill several slots.
int count_to_give(Arguments& arguments) {
    // The bound is that of the int the count is stored in; no stack size is applied here.
    constexpr int most = std::numeric_limits<int>::max();
    const std::optional<int> count = read_item_number(arguments.peek(), 1, most);
    if (!count) arguments.expected(str("COUNT (a whole number from 1 to ", most, ")"));
    // The word was only peeked at until now, and is consumed once it has proved to be a valid
    // count.
    arguments.word("COUNT");
    return *count;
}

// Refuses what no mod registered, since that is a typing error here, though a stored stack may keep such a name.
// Air and "ignore" are registered, but only as the nodes where nothing is and where the map is not loaded.
Fields give(Session& session, Arguments& arguments) {
    const Player player = session.player();
    ItemStringReading item = read_item_string(arguments.peek());
    if (!item.expected.empty()) {
        arguments.expected(str("ITEM, an item string \"name [count [wear [metadata]]]\" with ", item.expected));
    }
    ItemStack& stack = item.stack;
    if (!session.engine.registry().item_def(stack.name)) {
        throw std::runtime_error(str("no such item: ", quote(stack.name), "; `registered items` lists the names"));
    }
    // The resolved name is compared, so another name that resolves to air is refused as well.
    const std::string_view name = session.engine.content_registry().resolve(stack.name);
    if (name == "air" || name == "ignore") arguments.expected("ITEM, an item that can be held");
    arguments.word("ITEM");
    // A separate COUNT replaces the one within the item string: with "NAME 5" and then 7, seven
    // are given.
    if (!arguments.empty()) stack.count = count_to_give(arguments);
    // add_item returns what did not fit. If 99 were asked for and 9 came back, 90 were given; a
    // full inventory gives 0.
    return {{"given", stack.count - player.inventory().add_item("main", stack).count}};
}

std::string show_given(const Value& reply) {
    return str("gave ", show_value(reply["given"]), '\n');
}

// `held` is a template parameter so that grant and revoke share one body and still are two plain
// functions for the table.
template <bool held>
Fields set_privilege(Session& session, Arguments& arguments) {
    const std::string privilege = arguments.word("PRIV");
    const Player player = session.player();
    // A privilege that is not registered passes if the player holds it, so that a leftover one can
    // still be revoked.
    if (!session.engine.content_registry().privilege(privilege) && !player.has_privilege(privilege)) {
        throw std::runtime_error(str("no such privilege: ", quote(privilege), "; `registered privileges` lists them"));
    }
    session.engine.player_manager().set_privilege(player.name(), privilege, held);
    return {};
}

// Shared by setnode and fill. "ignore" has to be caught by name here, because it is a registered
// node.
ContentId node_to_set(Session& session, Arguments& arguments) {
    if (arguments.peek() == "ignore") arguments.expected("the NAME of a node that can be set");
    return session.node_id(arguments.word("NAME"));
}

Fields setnode(Session& session, Arguments& arguments) {
    const NodePos pos = arguments.node();
    Node node{node_to_set(session, arguments)};
    // Without PARAM2 the node keeps its default; the range is that of the byte it is stored in.
    if (!arguments.empty()) node.param2 = static_cast<std::uint8_t>(arguments.integer("PARAM2", 0, 255));
    session.engine.map().set_node(pos, node);
    // Reported so that show_written can tell a write that took effect from one outside the loaded
    // map.
    return {{"loaded", session.engine.voxel_map().is_loaded(pos)}};
}

Fields fill(Session& session, Arguments& arguments) {
    constexpr std::int64_t most_constructed = 100'000;  // a construction may give its node kilobytes of metadata
    const Area area = arguments.box();
    const ContentId id = node_to_set(session, arguments);
    // The limit holds only for nodes that are constructed; other kinds may fill a larger box. It
    // is checked before the map is touched, so a refused fill changes nothing: 100,000 such nodes
    // pass, 100,001 do not.
    if (area.volume() > most_constructed && session.engine.content_registry().traits(id).constructs) {
        throw UsageError(str("expected a box of at most ", most_constructed,
                             " nodes, since each of this kind is constructed, got one of ", area.volume()));
    }
    engine::VoxelMap& map = session.engine.voxel_map();
    map.fill(area, {id});
    return {{"loaded", map.is_loaded(area.min) && map.is_loaded(area.max)}};
}

std::string show_written(const Value& reply) {
    return reply["loaded"] == true ? "ok\n" : "ok, but nothing changes where the map is not loaded\n";
}

Fields spawn(Session& session, Arguments& arguments) {
    const std::string name = arguments.word("NAME");
    const Vec3 pos = arguments.position();
    const std::string data = arguments.empty() ? "" : arguments.word("DATA");
    // Checked after all words are read and before the entity is added, so an unknown name leaves
    // no object behind.
    if (!session.engine.registry().entity_def(name)) {
        throw std::runtime_error(str("no such entity: ", quote(name), "; `registered entities` lists the names"));
    }
    const Object object = session.engine.objects().add_entity(pos, name, data);
    Fields fields{{"id", id_value(object)}};
    // An object may be gone as soon as it is added. The field is present only in that case, which
    // is why show_spawned compares it with false and takes its absence for success.
    if (!object) fields.emplace_back("active", false);
    return fields;
}

std::string show_spawned(const Value& reply) {
    constexpr const char* gone = ", which has removed itself or waits where the map is not loaded";
    return str("spawned #", show_value(reply["id"]), reply["active"] == false ? gone : "", '\n');
}

Fields save(Session& session, Arguments&) {
    // A value here is the reason for a failure; an empty optional means that the world was saved.
    if (const std::optional<std::string> failure = session.engine.save()) {
        throw std::runtime_error(str("the world could not be saved: ", *failure));
    }
    return {};
}

Fields help(Session&, Arguments& arguments) {
    return {{"text", arguments.empty() ? general_help() : command_help(arguments.word("COMMAND"))}};
}

std::string show_help(const Value& reply) {
    return show_value(reply["text"]);
}

// Stopping now would lose all since the last save, so the server stays for another try once there is room.
Fields quit(Session& session, Arguments&) {
    if (const std::optional<std::string> failure = session.engine.save()) {
        throw std::runtime_error(str("the world could not be saved, so the server goes on: ", *failure));
    }
    // Reached only after a successful save; the exception above leaves the flag as it was.
    session.quitting = true;
    return {};
}

// The order of the rows is the order in the general help, and it decides between equally near
// names in a hint.
constexpr Command commands[] = {
    {"wait SECONDS", "let that much game time pass", wait, show_waited},
    {"time FRACTION", "set the time of day: 0 is midnight, 0.5 noon", set_time},
    {"give ITEM [COUNT]", "give items to the acting player", give, show_given},
    {"grant PRIV", "give the acting player a privilege", set_privilege<true>},
    {"revoke PRIV", "take a privilege from the acting player", set_privilege<false>},
    {"setnode POS NAME [PARAM2]", "set a node", setnode, show_written},
    {"fill POS POS NAME", "set every node of a box", fill, show_written},
    {"spawn NAME POS [DATA]", "add an entity, with DATA as its permanent data", spawn, show_spawned},
    {"save", "save the world now", save},
    {"help [COMMAND]", "list the commands, or explain one", help, show_help},
    {"quit", "save and stop the server", quit},
};

}  // namespace

std::span<const Command> operator_commands() {
    return commands;
}

}  // namespace orvane::server
