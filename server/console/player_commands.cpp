/*
 * Lets the console play as a connected player. The session remembers who that is by name: joining
 * or switching sets the name, leaving clears it, and the other commands act for that player.
 * Handlers turn typed words into calls on the engine's player actions, player manager and
 * inventory store. Indices are counted from 1 at the prompt and from 0 in the engine, and the
 * conversion is done here, where the words are read. The show functions word the results for a
 * person.
 */
#include <algorithm>
#include <numbers>
#include <stdexcept>

#include "engine/players/inventory_store.h"
#include "engine/players/player_actions.h"
#include "engine/players/player_manager.h"
#include "server/console/command.h"
#include "server/console/layout.h"
#include "server/console/replies.h"

namespace orvane::server {
namespace {

Fields join(Session& session, Arguments& arguments) {
    const std::string name = arguments.word("NAME");
    // Without POS the choice of the place is left to the engine, and the reply tells where the
    // player ended up.
    const auto pos = arguments.empty() ? std::nullopt : std::optional(arguments.position());
    const Player player = session.engine.join(name, pos);
    // Set after the join, so that if joining throws, the session goes on acting as before.
    session.acting = name;
    return {{"id", id_value(player)}, {"pos", position_value(player.position().value())}};
}

std::string show_joined(const Value& reply) {
    return str("joined as #", show_value(reply["id"]), " at ", show_value(reply["pos"]), '\n');
}

Fields act_as(Session& session, Arguments& arguments) {
    // The player is looked up first, so a name that is refused leaves the acting player unchanged.
    session.acting = session.connected_player(arguments.word("NAME")).name();
    return {};
}

Fields leave(Session& session, Arguments&) {
    // The name is copied, as it is still needed once `acting` is empty. Clearing comes before the
    // engine's call, so the session no longer acts as this player even if that call throws.
    const std::string name = session.player().name();
    session.acting.clear();
    session.engine.leave(name);
    return {};
}

Fields go_to(Session& session, Arguments& arguments) {
    const Vec3 pos = arguments.position();
    session.engine.teleport(session.player(), pos);
    return {};
}

Fields face(Session& session, Arguments& arguments) {
    // The position in this list is the number of quarter turns: +x is 0, +z is pi/2, -x is pi and
    // -z is 3 pi/2. Reordering it would turn players the wrong way.
    constexpr std::string_view by_quarter_turns[] = {"+x", "+z", "-x", "-z"};
    const auto* named = std::ranges::find(by_quarter_turns, arguments.peek());
    // A word that is not in the list is read as radians; if that fails too, the optional is empty
    // and the error below names both forms.
    const std::optional<double> yaw = named == std::end(by_quarter_turns)
                                          ? parse_number(arguments.peek())
                                          : static_cast<double>(named - by_quarter_turns) * std::numbers::pi / 2;
    if (!yaw) arguments.expected("one of +x -x +z -z, or RADIANS");
    session.player().set_yaw(*yaw);
    return {};
}

Fields hold(Session& session, Arguments& arguments) {
    // Starts from fresh controls and replaces the player's whole set, so a key that is not named
    // is let go, and `hold` alone lets go of all.
    Controls held;
    // In the same order as the words given to one_of below, whose index picks the pointer.
    bool* const keys[] = {&held.up, &held.down, &held.left, &held.right, &held.jump, &held.sneak};
    while (!arguments.empty()) *keys[arguments.one_of({"up", "down", "left", "right", "jump", "sneak"})] = true;
    session.engine.player_manager().set_controls(session.player().name(), held);
    return {};
}

// Finds the slot of "main", counted from 0, by number, by item or as the empty hand. With several
// matching slots the first one is taken.
int slot_to_wield(Session& session, Arguments& arguments) {
    const auto slots = session.engine.inventories().slots(session.inventory("me"), "main");
    // A word that reads as a number is taken as INDEX and not tried as an item. `wield 3` yields
    // slot 2.
    if (parse_number(arguments.peek())) return arguments.integer("INDEX", 1, static_cast<int>(slots.size())) - 1;

    const std::string word = arguments.word("ITEM, INDEX or hand");
    // An empty slot has an empty item name, so "hand" can use the same search. Other words are
    // resolved first, since slots are compared by the name they store.
    const std::string_view item = word == "hand" ? "" : session.engine.content_registry().resolve(word);
    const auto found = std::ranges::find(slots, item, &ItemStack::name);
    if (found == slots.end()) {
        throw std::runtime_error(
            str("no such slot: none in \"main\" ", item.empty() ? "is empty" : "holds " + quote(item)));
    }
    return static_cast<int>(found - slots.begin());
}

Fields wield(Session& session, Arguments& arguments) {
    const int slot = slot_to_wield(session, arguments);
    session.engine.player_manager().set_wield_slot(session.acting, slot);
    return {};
}

Fields dig(Session& session, Arguments& arguments) {
    const NodePos pos = arguments.node();
    return {{"dug", session.engine.player_actions().dig(session.player(), pos)}};
}

std::string show_dug(const Value& reply) {
    return reply["dug"] == true ? "dug\n" : "not dug\n";
}

Fields punch(Session& session, Arguments& arguments) {
    const Player player = session.player();
    // The next word decides between the two forms, and only the branch taken consumes it.
    if (arguments.at_object()) {
        session.engine.player_actions().punch(player, session.object(arguments));
    } else {
        session.engine.player_actions().punch(player, arguments.node());
    }
    return {};
}

// `above` is the neighbour on the side of the face: for 1,2,3 with the face +y it is 1,3,3. The
// node is read in a statement of its own because FACE comes after it.
PointedThing pointed_node(Arguments& arguments) {
    const NodePos under = arguments.node();
    return {.type = PointedThing::Type::node, .under = under, .above = under + arguments.face()};
}

Fields use(Session& session, Arguments& arguments) {
    // Stays at its default if no target is typed, so the item is used without pointing at a node
    // or an object.
    PointedThing pointed;
    if (arguments.at_object()) {
        pointed = {.type = PointedThing::Type::object, .object = session.object(arguments)};
        // FACE belongs to nodes only, so a word after an object is refused before the item is
        // used.
        if (!arguments.empty()) arguments.expected("nothing after #ID");
    } else if (!arguments.empty()) {
        pointed = pointed_node(arguments);
    }
    session.engine.player_actions().use(session.player(), pointed);
    return {};
}

Fields place(Session& session, Arguments& arguments) {
    const PointedThing pointed = pointed_node(arguments);
    session.engine.player_actions().place(session.player(), pointed.under, pointed.above);
    return {};
}

Fields rightclick(Session& session, Arguments& arguments) {
    const Object target = session.object(arguments);
    session.engine.player_actions().rightclick(session.player(), target);
    return {};
}

// Read from the right, since a detached inventory's name may hold a slash.
engine::SlotAddress read_slot(Session& session, Arguments& arguments) {
    // Empty pieces are kept so that the pieces match the word exactly, which the arithmetic on its
    // length below relies on.
    const std::vector<std::string_view> pieces = split(arguments.peek(), '/', EmptyPieces::keep);
    const std::optional<int> index = parse_int(pieces.back());
    if (pieces.size() < 3 || !index) arguments.expected("SLOT (INV/LIST/INDEX, such as me/main/1)");

    // Copied, since the pieces only view the word that is consumed next.
    const std::string list(pieces[pieces.size() - 2]);
    const std::string word = arguments.word("SLOT");
    // Cuts off the index, the list and both slashes. In "det/x/main/3" the last slash is at 10;
    // minus 4 for "main" and 1 for its slash leaves 5 characters, "det/x".
    const InventoryLocation inventory = session.inventory(word.substr(0, word.rfind('/') - list.size() - 1));
    const int size = Inventory(session.engine, inventory).size(list);
    // A size of 0 refuses each index, and the message then speaks of the list instead of a range
    // that would be empty.
    if (*index < 1 || *index > size) {
        const std::string reason =
            size == 0 ? "that inventory has no such list" : str("expected INDEX from 1 to ", size);
        throw std::runtime_error(str("no such slot: ", quote(word), "; ", reason));
    }
    return {inventory, list, *index - 1};
}

Fields move(Session& session, Arguments& arguments) {
    // The two initializers run from left to right, so the first SLOT typed is the source.
    const engine::SlotAddress from = read_slot(session, arguments), to = read_slot(session, arguments);
    // An empty optional stands for the whole stack.
    const auto count = arguments.empty() ? std::nullopt : std::optional(arguments.count());
    return {{"moved", session.engine.inventory_store().move(session.player(), from, to, count)}};
}

std::string show_moved(const Value& reply) {
    return str("moved ", show_value(reply["moved"]), '\n');
}

Fields craft(Session& session, Arguments&) {
    return {{"crafted", stack_value(session.engine.inventory_store().craft(session.player()))}};
}

std::string show_crafted(const Value& reply) {
    // Escaped here because this text does not pass through lay_out, which would do it for a
    // table's cells.
    return str("crafted ", printable(show_stack(reply["crafted"])), '\n');
}

// A client sends only the form on its screen, which is the one that the game showed last, or the inventory form,
// which is always at hand. The game takes any submission as it comes, so this is the console's own care.
void check_shown(Session& session, const std::string& form) {
    const Player player = session.player();
    // The empty name is the inventory form, which needs no check.
    if (form.empty()) return;
    const std::optional<std::string> shown = session.engine.player_manager().last_form(player.name());
    // An empty optional equals no string, so before any form was shown, each named one is refused.
    if (shown == form) return;
    const std::string expected = shown ? str("the last one shown, ", quote(*shown), ", or \"\" for the inventory form")
                                       : "\"\" for the inventory form, since no other has been shown";
    throw std::runtime_error(
        str("no such form: ", quote(form), " is not shown to ", player.name(), "; expected ", expected));
}

Fields submit(Session& session, Arguments& arguments) {
    // A form kept in a node is given by position and turned into its stored name, so that
    // check_shown can treat both kinds alike.
    const auto node = arguments.at_position() ? std::optional(arguments.node()) : std::nullopt;
    const std::string form =
        node ? engine::stored_form_name(*node) : arguments.word("FORM (a form's name, \"\" or a POS)");
    FormFields fields;
    while (!arguments.empty()) {
        const std::string field = arguments.word("FIELD");
        // Words are taken in pairs. A field named twice keeps its last value, and a missing value
        // is reported with the name of its field.
        fields[field] = arguments.word(str("a VALUE for ", quote(field)));
    }
    // Comes after all words are read and before anything is sent, so a mistake submits nothing.
    check_shown(session, form);
    if (node) {
        session.engine.player_actions().submit(session.player(), *node, fields);
    } else {
        session.engine.player_actions().submit(session.player(), form, fields);
    }
    return {};
}

// The table is also the source of the help: lookup, hints and the general list read it in this
// order.
constexpr Command commands[] = {
    {"join NAME [POS]", "connect a player and act as them", join, show_joined},
    {"as NAME", "act as another connected player", act_as},
    {"leave", "disconnect the acting player", leave},
    {"goto POS", "move there and load the surroundings", go_to},
    {"face +x|-x|+z|-z|RADIANS", "look that way", face},
    {"hold [KEY]…", "hold just these of up down left right jump sneak", hold},
    {"wield ITEM|INDEX|hand", "select a slot of \"main\"; hand is the first empty one", wield},
    {"dig POS", "dig a node, if the wielded item can", dig, show_dug},
    {"punch POS|#ID", "punch a node or an object", punch},
    {"use [POS [FACE]|#ID]", "use the wielded item", use},
    {"place POS [FACE]", "right-click a node: place against it, open it or toggle it", place},
    {"rightclick #ID", "right-click an object", rightclick},
    {"move SLOT SLOT [COUNT]", "move items, by default the whole stack", move, show_moved},
    {"craft", "take the result of the craft grid once", craft, show_crafted},
    {"submit FORM [FIELD VALUE]…", "send a form, given by name or POS; \"\" is the inventory's", submit},
};

}  // namespace

std::span<const Command> player_commands() {
    return commands;
}

}  // namespace orvane::server
