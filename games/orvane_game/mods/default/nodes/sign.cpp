/*
 * Registers a wall sign that players can write on. Constructing the node gives it a form and a
 * pair of empty quotes as hover text; a submitted form passes the protection check, is logged, and
 * then goes into the node's metadata, where the form finds it again the next time it is opened.
 */
#include "default/nodes/nodes.h"
#include "default/nodes/shapes.h"
#include "default/placing.h"
#include "default/sounds.h"

namespace orvane::default_ {
namespace {

std::string in_quotes(std::string_view text) {
    return str('"', text, '"');
}

// The form only refers to the text, so whatever a player writes never becomes part of it.
void construct(Host& host, NodePos pos) {
    host.map().set_meta(pos, "formspec", "field[text;;${text}]");
    host.map().set_meta(pos, "infotext", in_quotes(""));
}

// Protection comes first, so a refused player changes nothing and leaves no log line here. A
// submission without the field "text" counts as an empty text and clears the sign.
void write(Host& host, NodePos pos, const FormFields& fields, const Player& sender) {
    if (protection_refuses(host, pos, sender)) return;
    const auto field = fields.find("text");
    const std::string text = field == fields.end() ? "" : field->second;
    host.log(LogLevel::action, str(sender.name(), " wrote ", in_quotes(text), " to sign at ", pos));
    host.map().set_meta(pos, "text", text);
    // The hover text is a quoted copy, not a reference like the form's, so both keys have to be
    // set together.
    host.map().set_meta(pos, "infotext", in_quotes(text));
}

}  // namespace

void register_sign(Host& host) {
    const NodeDef sign{.name = "default:sign_wall",
                       .description = "Sign",
                       .tiles = {"default_sign_wall.png"},
                       .sunlight_propagates = true,
                       .groups = {{"choppy", 2}, {"dig_immediate", 2}, {"attached_node", 1}},
                       .sounds = node_sound_defaults(),
                       .on_construct = std::bind_front(construct, std::ref(host)),
                       .on_receive_fields = std::bind_front(write, std::ref(host))};
    host.registry().register_node(wall_mounted(DrawType::signlike, sign));
}

}  // namespace orvane::default_
