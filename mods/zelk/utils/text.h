#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/object.h"
#include "platform/text.h"

namespace orvane::zelk {

// A position to two decimals, for people to read.
std::string printpos(std::optional<Vec3> pos);

// The text, cut or filled with blanks to exactly `width` characters.
std::string zelk_fixed_size_string(std::string_view text, std::size_t width);

// "#17": names an object in log and console lines by the number that the console knows it by.
std::string identity(Object object);

// A value as debug listings show it: texts in quotes, and "nil" for an absent one.
std::string dump(std::optional<std::string_view> text);

// What a form's list element reports.
struct TextlistEvent {
    std::string typ = "INV";   // "CHG" for a selection, "DCL" for a double click, "INV" for anything unreadable
    std::optional<int> index;  // from 1

    // The entry that the event names in a list of that length, counted from 0.
    std::optional<std::size_t> entry_of(std::size_t length) const;
};

TextlistEvent explode_textlist_event(std::string_view text);

}  // namespace orvane::zelk
