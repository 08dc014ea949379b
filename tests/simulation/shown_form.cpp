/*
 * Turns the text of a form into the inputs and item lists that a player could act on. The server's
 * own parser splits the text into elements, and each is then stored, passed over as decoration, or
 * reported as broken. Because unknown elements fail, a form with a misspelt or malformed element
 * stops the run instead of losing a control unnoticed.
 */
#include "tests/simulation/shown_form.h"

#include <algorithm>

#include "platform/check.h"
#include "platform/text.h"
#include "server/console/form_view.h"

namespace orvane::test::simulation {
namespace {

using server::split_unescaped;
using server::unescape;

// These are accepted by type alone, and their fields are not looked at.
constexpr std::string_view decorations[] = {"size", "label", "image", "bgcolor", "background", "listcolors"};

std::vector<std::string> entries(std::string_view text) {
    std::vector<std::string> plain;
    for (const std::string_view entry : split_unescaped(text, ',')) plain.push_back(unescape(entry));
    return plain;
}

std::string console_name(std::string_view inventory, const ShownForm& form) {
    if (inventory == "current_player") return "me";
    if (inventory == "current_name" || inventory == "context") return form.name;
    // Drops the kind before the colon: "detached:vault" becomes "vault". Without a colon, npos + 1
    // wraps to 0 and the whole name stays.
    return std::string(inventory.substr(inventory.find(':') + 1));
}

// False for an element that the game does not write.
bool read_element(ShownForm& form, std::string_view type, const std::vector<std::string_view>& fields) {
    // The name is at name_at and the label, value or choices come right after it, so both
    // positions must exist.
    const auto add_input = [&](std::size_t name_at) {
        if (fields.size() <= name_at + 1) return false;
        form.inputs.push_back({str(type), unescape(fields[name_at]), entries(fields[name_at + 1])});
        return true;
    };
    // The short form of a field has three parts and starts with its name. In the longer one,
    // position and size come first.
    if (type == "field") return add_input(fields.size() == 3 ? 0 : 2);
    if (type == "checkbox" || type == "tabheader") return add_input(1);
    if (type == "button" || type == "button_exit" || type == "textlist") return add_input(2);
    // A list with another number of parts falls through to the last line, which rejects it.
    if (type == "list" && fields.size() == 5) {
        form.lists.push_back({console_name(fields[0], form), unescape(fields[1])});
        return true;
    }
    return std::ranges::count(decorations, type) > 0;
}

}  // namespace

ShownForm read_form(std::string_view name, std::string_view text) {
    ShownForm form{.name = std::string(name)};
    for (const server::FormElement& element : server::form_elements(text)) {
        if (element.kind.empty() || !read_element(form, element.kind, element.fields)) {
            fail(str("a form has the broken element ", element.text, ": ", text));
        }
    }
    return form;
}

}  // namespace orvane::test::simulation
