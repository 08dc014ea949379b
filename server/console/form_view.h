// A form as a person acts on it from the console.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvane::server {

// One element of a form's text, "kind[field;field;…]", as the game's form builder writes it.
struct FormElement {
    std::string_view text;                 // whole, as it was written
    std::string_view kind;                 // empty for an element that cannot be read
    std::vector<std::string_view> fields;  // which keep their escapes
};

// The elements in their order.
std::vector<FormElement> form_elements(std::string_view form);

// The pieces between the separators that no backslash escapes. They keep their escapes.
std::vector<std::string_view> split_unescaped(std::string_view text, char separator);

// A field's text as the game meant it.
std::string unescape(std::string_view text);

// A form's elements, indented, one to a line: the kind, the name that `submit` sends it under, and its texts, with
// the entries of a list or a row of tabs numbered from 1 as they are submitted. An inventory list is named as a SLOT
// begins, INV/LIST, with its slots; `context` is the INV of the node whose form it is. Sizes, positions, images,
// colours and backgrounds are left out, since nobody can act on them; a list's entry shows the name of its colour in
// place of the colour's code. An element of another kind shows as it is.
std::string lay_out_form(std::string_view form, std::string_view context = "POS");

}  // namespace orvane::server
