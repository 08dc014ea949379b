#include "tests/simulation/shown_form.h"

#include <algorithm>

#include "platform/check.h"
#include "platform/text.h"

namespace orvane::test::simulation {
namespace {

constexpr std::string_view decorations[] = {"size", "label", "image", "bgcolor", "background", "listcolors"};

// The pieces keep their escapes.
std::vector<std::string_view> split_unescaped(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); at += text[at] == '\\' ? 2 : 1) {
        if (text[at] != separator) continue;
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string unescape(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\\' && at + 1 < text.size()) ++at;
        plain += text[at];
    }
    return plain;
}

std::vector<std::string> entries(std::string_view text) {
    std::vector<std::string> plain;
    for (const std::string_view entry : split_unescaped(text, ',')) plain.push_back(unescape(entry));
    return plain;
}

std::string console_name(std::string_view inventory, const ShownForm& form) {
    if (inventory == "current_player") return "me";
    if (inventory == "current_name" || inventory == "context") return form.name;
    return std::string(inventory.substr(inventory.find(':') + 1));
}

// False for an element that the game does not write.
bool read_element(ShownForm& form, std::string_view type, const std::vector<std::string_view>& fields) {
    const auto add_input = [&](std::size_t name_at) {
        if (fields.size() <= name_at + 1) return false;
        form.inputs.push_back({str(type), unescape(fields[name_at]), entries(fields[name_at + 1])});
        return true;
    };
    if (type == "field") return add_input(fields.size() == 3 ? 0 : 2);
    if (type == "checkbox" || type == "tabheader") return add_input(1);
    if (type == "button" || type == "button_exit" || type == "textlist") return add_input(2);
    if (type == "list" && fields.size() == 5) {
        form.lists.push_back({console_name(fields[0], form), unescape(fields[1])});
        return true;
    }
    return std::ranges::count(decorations, type) > 0;
}

}  // namespace

ShownForm read_form(std::string_view name, std::string_view text) {
    ShownForm form{.name = std::string(name)};
    for (const std::string_view element : split_unescaped(text, ']')) {
        if (trim(element).empty()) continue;
        const std::size_t bracket = element.find('[');
        if (bracket == element.npos ||
            !read_element(form, trim(element.substr(0, bracket)), split_unescaped(element.substr(bracket + 1), ';'))) {
            fail(str("a form has the broken element ", element, "]: ", text));
        }
    }
    return form;
}

}  // namespace orvane::test::simulation
