/*
 * Reports on nodes, objects, inventories, registered content and the server's state. Each handler
 * gathers engine data into Fields, and its show function reads them back by key to build tables
 * for a person. The keys are thus a contract between the two, as well as the names that appear in
 * JSON replies. Listing objects and inspecting a single one share the code for fields, columns and
 * rows, so that both show the same things.
 */
#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "engine/map/voxel_map.h"
#include "engine/objects/object_store.h"
#include "engine/players/inventory_store.h"
#include "server/console/command.h"
#include "server/console/form_view.h"
#include "server/console/layout.h"
#include "server/console/replies.h"

namespace orvane::server {
namespace {

// One row of label and value for each key, in the order given. A field without a value still gets
// its row.
Table field_rows(const Value& reply, std::initializer_list<const char*> keys) {
    Table rows;
    for (const char* key : keys) rows.push_back({key, show_value(reply[key])});
    return rows;
}

Fields node(Session& session, Arguments& arguments) {
    const NodePos pos = arguments.node();
    engine::VoxelMap& map = session.engine.voxel_map();
    const Node found = map.get_node(pos);
    const std::optional<int> light = map.light(pos);
    Fields texts;
    // The pointer is null where the node has no metadata. `texts` then stays empty, and the reply
    // holds an empty record, which show_node relies on.
    if (const engine::NodeMeta* meta = map.node_meta(pos)) texts.assign(meta->texts.begin(), meta->texts.end());
    return {{"name", session.engine.registry().content_name(found.id)},
            {"param2", found.param2},
            {"light", light ? Value(*light) : Value()},
            {"meta", std::move(texts)},
            {"lists", lists_value(map.lists(pos))}};
}

std::string show_node(const Value& reply) {
    Table rows = field_rows(reply, {"name", "param2", "light"});
    for (const auto& [key, text] : *reply["meta"].record()) {
        // The form's source is left out of the rows, because it is laid out as a form below them.
        if (key != "formspec") rows.push_back({"meta " + key, show_value(text)});
    }
    const std::optional<std::string> form = reply["meta"]["formspec"].text();
    return lay_out(rows) + (form ? "form:\n" + lay_out_form(*form) : "") + show_lists(reply["lists"]);
}

// Names are checked and groups are not, so a group that no node belongs to simply finds nothing.
// The result of node_id is dropped: the call is made for its refusal.
const NodeSet& nodes_named(Session& session, const std::string& name) {
    if (!engine::group_name(name)) session.node_id(name);  // refuses a name that is no node's
    return session.engine.registry().node_set({name});
}

Fields find(Session& session, Arguments& arguments) {
    constexpr std::size_t most_listed = 100;
    // NAME is read in a statement of its own, before the box, as the words are consumed in the
    // order typed.
    const NodeSet& nodes = nodes_named(session, arguments.word("NAME or group:G"));
    const std::vector<NodePos> found = session.engine.map().find_nodes(arguments.box(), nodes);
    Value::List positions;
    // Only the list is capped; the count in the reply is that of all nodes found.
    for (const NodePos pos : found | std::views::take(most_listed)) positions.push_back(position_value(pos.center()));
    return {{"count", static_cast<double>(found.size())}, {"positions", std::move(positions)}};
}

std::string show_found(const Value& reply) {
    constexpr std::size_t columns = 5;
    const Value::List& positions = *reply["positions"].list();
    Table rows;
    for (const Value& pos : positions) {
        // Begins a row when the last one is full: 12 positions make rows of 5, 5 and 2.
        if (rows.empty() || rows.back().size() == columns) rows.emplace_back();
        rows.back().push_back(show_value(pos));
    }
    // The two numbers differ only if the list was cut. For 250 nodes the text reads "found 250,
    // the first 100 at".
    const bool complete = reply["count"] == static_cast<double>(positions.size());
    return str("found ", show_value(reply["count"]), complete ? "" : str(", the first ", positions.size(), " at"), '\n',
               lay_out(rows, "  "));
}

std::string_view name_of(Object object) {
    return object.is_player() ? object.player_name() : object.entity_name();
}

// The fields common to the list and to the single view; `object` appends its details to them.
Fields object_fields(Object object) {
    return {{"id", id_value(object)},
            {"name", name_of(object)},
            {"player", object.is_player()},
            {"pos", position_value(object.position().value())},
            {"velocity", position_value(object.velocity())},
            {"yaw", object.yaw()},
            {"hp", object.hp()},
            {"parent", id_value(object.parent())}};
}

// An id that is absent, as for an object without a parent, is shown without the number sign.
std::string show_id(const Value& id) {
    return (id.is_absent() ? "" : "#") + show_value(id);
}

// Headings in the order of the cells in object_row. The two have to be changed together, since
// show_object pairs them by index.
Table::value_type object_columns() {
    return {"id", "name", "pos", "velocity", "yaw", "hp", "parent"};
}

// "player" has no column of its own and is shown as a mark behind the name instead.
Table::value_type object_row(const Value& object) {
    return {show_id(object["id"]),     show_value(object["name"]) + (object["player"] == true ? " (player)" : ""),
            show_value(object["pos"]), show_value(object["velocity"]),
            show_value(object["yaw"]), show_value(object["hp"]),
            show_id(object["parent"])};
}

Fields objects(Session& session, Arguments& arguments) {
    Value::List listed;
    for (const Object object : session.engine.objects().all()) {
        // An empty prefix matches each name, which lists all objects.
        if (name_of(object).starts_with(arguments.peek())) listed.emplace_back(object_fields(object));
    }
    return {{"objects", std::move(listed)}};
}

std::string show_objects(const Value& reply) {
    Table rows{object_columns()};
    for (const Value& object : *reply["objects"].list()) rows.push_back(object_row(object));
    // The headings are the first row, so a single row means that nothing was listed.
    return rows.size() == 1 ? "no objects\n" : lay_out(rows);
}

Fields object(Session& session, Arguments& arguments) {
    const Object found = session.object(arguments);
    Fields fields = object_fields(found);
    const engine::ObjectDetails details = session.engine.object_store().inspect(found.id());
    fields.emplace_back("data", details.data);
    fields.emplace_back("texture_mod", details.texture_mod);
    // Added only for an object that has an item; show_object tests for the absence of the field.
    if (details.item) fields.emplace_back("item", stack_value(*details.item));
    return fields;
}

std::string show_object(const Value& reply) {
    const auto labels = object_columns(), cells = object_row(reply);
    Table rows;
    // Turns the one wide row on its side, so that each heading stands before its value.
    for (std::size_t index = 0; index < labels.size(); ++index) rows.push_back({labels[index], cells[index]});
    if (!reply["item"].is_absent()) rows.push_back({"item", show_stack(reply["item"])});
    for (const char* key : {"texture_mod", "data"}) {
        // Both texts are often long and are shown last, and only if they are not empty.
        if (reply[key] != "") rows.push_back({key, show_value(reply[key])});
    }
    return lay_out(rows);
}

Fields inventory(Session& session, Arguments& arguments) {
    const InventoryLocation location = session.inventory(arguments.empty() ? "me" : arguments.peek());
    Fields fields{{"lists", lists_value(session.engine.inventory_store().lists(location))}};
    // Only a player's inventory has a form here. For other kinds the field is left out, which
    // show_inventory treats like an empty form.
    if (location.kind == InventoryLocation::Kind::player)
        fields.emplace_back("form", session.player().inventory_form());
    return fields;
}

std::string show_inventory(const Value& reply) {
    const std::string form = reply["form"].text().value_or(""), lists = show_lists(reply["lists"]);
    return (form.empty() ? "" : "form:\n" + lay_out_form(form)) + (lists.empty() ? "no lists\n" : lists);
}

Fields registered(Session& session, Arguments& arguments) {
    const engine::ContentRegistry& registry = session.engine.content_registry();
    // The words accepted by one_of, which returns an index into this list. The branches compare
    // the text, so the order is free, but a new kind needs a branch of its own: the last one takes
    // whatever is left.
    const std::vector<std::string_view> kinds{"items", "entities", "commands", "privileges", "mods"};
    const std::string_view kind = kinds[arguments.one_of(kinds)];
    std::vector<std::string> names;
    if (kind == "items") {
        names = registry.item_names();
    } else if (kind == "entities") {
        names = registry.entity_names();
    } else if (kind == "commands") {
        for (const auto& command : registry.chatcommands()) names.push_back(command.value.name);
    } else if (kind == "privileges") {
        for (const PrivilegeDef& privilege : registry.privileges()) names.push_back(privilege.name);
    } else {
        names = session.engine.mod_names();
    }
    // Sorted so that the reply does not depend on the order in which the sources give their names.
    std::ranges::sort(names);
    return {{"names", names}};
}

std::string show_names(const Value& reply) {
    Table rows;
    // An empty name is shown as a pair of quotes, as its row would otherwise look like a blank
    // line.
    for (const std::string& name : reply["names"].texts()) rows.push_back({name.empty() ? "\"\"" : name});
    return rows.empty() ? "none\n" : lay_out(rows);
}

Fields item(Session& session, Arguments& arguments) {
    const std::string name = arguments.word("NAME");
    const Registry& registry = session.engine.registry();
    // A null pointer means that no such item is registered. The reply takes the name from the
    // definition, so it can differ from the word typed.
    const ItemDef* def = registry.item_def(name);
    if (!def) throw std::runtime_error(str("no such item: ", quote(name), "; `registered items` lists the names"));
    Fields groups;
    for (const auto& [group, rating] : def->groups) groups.emplace_back(group, rating);
    return {{"name", def->name},
            {"type", def->type == ItemType::node   ? "node"
                     : def->type == ItemType::tool ? "tool"
                                                   : "craft"},
            {"description", def->description},
            {"groups", std::move(groups)},
            {"stack_max", registry.stack_max(name)}};
}

std::string show_item(const Value& reply) {
    Table rows = field_rows(reply, {"name", "type", "description", "stack_max"});
    std::string groups;
    // Each group ends in a blank, as in "a=1 b=2 "; lay_out trims the last one.
    for (const auto& [group, rating] : *reply["groups"].record()) groups += str(group, '=', show_value(rating), ' ');
    rows.push_back({"groups", groups.empty() ? "-" : groups});
    return lay_out(rows);
}

// The counters are cast because a Value holds its numbers as doubles; the JSON writer turns whole
// ones back into integers.
Fields status(Session& session, Arguments&) {
    const engine::EngineStatus now = session.engine.status();
    return {{"time", now.time},
            {"timeofday", now.time_of_day},
            {"chunks", static_cast<double>(now.chunks)},
            {"objects", static_cast<double>(now.objects)},
            {"errors", static_cast<double>(now.errors)},
            {"damaged", static_cast<double>(now.damaged)}};
}

std::string show_status(const Value& reply) {
    // The rows follow this list of keys, which has to match the names set in `status`.
    return lay_out(field_rows(reply, {"time", "timeofday", "chunks", "objects", "errors", "damaged"}));
}

// Searched after the player's and the operator's tables, so a name that stood in two of them would
// be found there first.
constexpr Command commands[] = {
    {"node POS", "a node with its light, metadata and lists", node, show_node},
    {"find NAME|group:G POS POS", "such nodes in a box", find, show_found},
    {"objects [PREFIX]", "the active objects whose name begins so", objects, show_objects},
    {"object #ID", "one object with its permanent data", object, show_object},
    {"inventory [INV]", "an inventory's lists, by default the acting player's", inventory, show_inventory},
    {"registered items|entities|commands|privileges|mods", "their names", registered, show_names},
    {"item NAME", "an item's definition", item, show_item},
    {"status", "the clocks, what is loaded, and the callbacks that failed", status, show_status},
};

}  // namespace

std::span<const Command> query_commands() {
    return commands;
}

}  // namespace orvane::server
