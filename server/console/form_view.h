// A form as a person acts on it from the console.
#pragma once

#include <string>
#include <string_view>

namespace orvane::server {

// A form's elements, indented, one to a line: the kind, the name that `submit` sends it under, and its texts, with
// the entries of a list or a row of tabs numbered from 1 as they are submitted. An inventory list is named as a SLOT
// begins, INV/LIST, with its slots; `context` is the INV of the node whose form it is. Sizes, positions, images,
// colours and backgrounds are left out, since nobody can act on them; an element of another kind shows as it is.
std::string lay_out_form(std::string_view form, std::string_view context = "POS");

}  // namespace orvane::server
