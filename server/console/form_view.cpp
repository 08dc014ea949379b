#include "server/console/form_view.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/text.h"
#include "server/console/json.h"
#include "server/console/layout.h"

namespace orvane::server {
namespace {

// A text of the game, in quotes so that blanks and emptiness show.
std::string text_of(std::string_view field) {
    return str('"', unescape(field), '"');
}

// A name as `submit` reads it back: a plain word, or a JSON string where a plain word would not do.
std::string name_of(std::string_view field) {
    const std::string name = unescape(field);
    const bool plain = !name.empty() && !name.starts_with('"') && name.find_first_of(" \t") == std::string::npos;
    return plain ? name : to_json(Value(name));
}

std::optional<int> parse_hex_byte(std::string_view digits) {
    unsigned value = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
    return error == std::errc() && stop == end && digits.size() == 2 ? std::optional(static_cast<int>(value))
                                                                     : std::nullopt;
}

// The colour "#RRGGBB" that a list entry may begin with, named as a person would, since the text around the list may
// tell what each colour means ("green=enabled, red=disabled").
std::optional<std::string_view> colour_name(std::string_view code) {
    constexpr std::string_view names[] = {"black", "blue", "green", "cyan", "red", "magenta", "yellow", "white"};
    int channels = 0;
    for (std::size_t first = 1; first < 7; first += 2) {
        const std::optional<int> value = parse_hex_byte(code.substr(first, 2));
        if (!value) return std::nullopt;
        channels = channels * 2 + (*value >= 0x80 ? 1 : 0);
    }
    return names[channels];
}

// An entry as a client paints it: its colour code is not shown, but the colour is.
std::string entry_of(std::string_view entry) {
    constexpr std::size_t code_length = 7;
    const std::optional<std::string_view> colour =
        entry.size() >= code_length && entry.front() == '#' ? colour_name(entry.substr(0, code_length)) : std::nullopt;
    return colour ? str(text_of(entry.substr(code_length)), " (", *colour, ')') : text_of(entry);
}

enum class Entries { plain, coloured };

// Entries and tabs as they are submitted: "CHG:2" picks the second entry, "2" turns to the second tab.
std::string numbered(std::string_view entries, std::string_view selected, Entries kind) {
    std::string text;
    int number = 0;
    for (const std::string_view entry : split_unescaped(entries, ',')) {
        ++number;
        text += str(number == 1 ? "" : ", ", number, ' ', kind == Entries::coloured ? entry_of(entry) : text_of(entry));
    }
    const std::optional<int> chosen = parse_int(selected);
    if (chosen && *chosen >= 1 && *chosen <= number) text += str("; selected ", *chosen);
    return text;
}

// The INV that a SLOT begins with.
std::string inventory_of(std::string_view location, std::string_view context) {
    location = trim(location);
    if (location == "current_player") return "me";
    if (location == "context" || location == "current_name") return std::string(context);
    for (const std::string_view prefix : {"detached:", "nodemeta:"}) {
        if (location.starts_with(prefix)) return std::string(location.substr(prefix.size()));
    }
    return std::string(location);
}

// The slots that a grid of that extent shows from index `first` on, counted from 1 as a SLOT is.
std::string slots_of(std::string_view extent, std::string_view first) {
    const std::vector<std::string_view> sides = split(extent, ',', EmptyPieces::keep);
    const auto width = sides.size() == 2 ? parse_number(sides[0]) : std::nullopt;
    const auto height = sides.size() == 2 ? parse_number(sides[1]) : std::nullopt;
    if (!width || !height || *width < 1 || *height < 1) return {};
    const double from = std::max(parse_int(first).value_or(0), 0) + 1.0;
    const double to = from - 1 + std::floor(*width) * std::floor(*height);
    return from == to ? str("slot ", from) : str("slots ", from, " to ", to);
}

using Row = std::vector<std::string>;

// Absent for an element of a kind that nobody can act on, or of a kind unknown here.
std::optional<Row> acted_on(std::string_view kind, const std::vector<std::string_view>& fields,
                            std::string_view context) {
    const auto field = [&](std::size_t index) { return index < fields.size() ? fields[index] : ""; };
    const std::string kind_text(kind);

    if (kind == "label") return Row{kind_text, "", text_of(field(1))};
    if (kind == "button" || kind == "button_exit") return Row{kind_text, name_of(field(2)), text_of(field(3))};
    if (kind == "field") {
        const std::size_t name = fields.size() == 3 ? 0 : 2;  // one without a place sits where the form begins
        return Row{kind_text, name_of(field(name)),
                   str(text_of(field(name + 1)), ", holding ", text_of(field(name + 2)))};
    }
    if (kind == "checkbox") {
        return Row{kind_text, name_of(field(1)),
                   str(text_of(field(2)), field(3) == "true" ? ", ticked" : ", not ticked")};
    }
    if (kind == "textlist") return Row{kind_text, name_of(field(2)), numbered(field(3), field(4), Entries::coloured)};
    if (kind == "tabheader") return Row{kind_text, name_of(field(1)), numbered(field(2), field(3), Entries::plain)};
    if (kind == "list") {
        return Row{kind_text, str(inventory_of(unescape(field(0)), context), '/', unescape(field(1))),
                   slots_of(field(3), field(4))};
    }
    return std::nullopt;
}

bool is_layout(std::string_view kind) {
    constexpr std::string_view layout_kinds[] = {"size", "image", "bgcolor", "background", "listcolors"};
    return std::ranges::find(layout_kinds, kind) != std::end(layout_kinds);
}

// Absent for an element that only lays the form out. One that cannot be read shows as it is.
std::optional<Row> row_of(const FormElement& element, std::string_view context) {
    if (element.kind.empty()) return Row{std::string(element.text)};
    if (std::optional<Row> row = acted_on(element.kind, element.fields, context)) return row;
    if (is_layout(element.kind)) return std::nullopt;
    return Row{std::string(element.text)};
}

}  // namespace

std::vector<FormElement> form_elements(std::string_view form) {
    std::vector<FormElement> elements;
    while (!form.empty()) {
        std::size_t end = 0;
        while (end < form.size() && form[end] != ']') end += form[end] == '\\' ? 2 : 1;
        const std::string_view text = trim(form.substr(0, end + 1));
        form.remove_prefix(std::min(end + 1, form.size()));
        if (text.empty()) continue;
        FormElement& element = elements.emplace_back(FormElement{.text = text});
        const std::size_t open = text.find('[');
        if (open == std::string_view::npos || !text.ends_with(']')) continue;
        element.kind = trim(text.substr(0, open));
        element.fields = split_unescaped(text.substr(open + 1, text.size() - open - 2), ';');
    }
    return elements;
}

std::vector<std::string_view> split_unescaped(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\\') {
            ++at;
        } else if (text[at] == separator) {
            pieces.push_back(text.substr(start, at - start));
            start = at + 1;
        }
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

std::string lay_out_form(std::string_view form, std::string_view context) {
    Table rows;
    for (const FormElement& element : form_elements(form)) {
        if (std::optional<Row> row = row_of(element, context)) rows.push_back(std::move(*row));
    }
    return lay_out(rows, "  ");
}

}  // namespace orvane::server
