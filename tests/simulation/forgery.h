// What a hostile player types, and what a failing disk or an old version leaves behind.
#pragma once

#include <string>

#include "platform/host.h"

namespace orvane::test::simulation {

// A number at some limit, a text full of separators, or the like. It is valid UTF-8 without a line break.
std::string hostile_word(Random&);

// The text cut short, or with one of its numbers or words changed, or with a hostile word put in.
std::string tampered(Random&, std::string text);

// The value with one of its parts, at any depth, replaced or removed. Texts that hold serialised values count as such.
Value tampered(Random&, const Host&, Value);

// A mob's permanent data in the format of old versions.
std::string legacy_data(Random&, const Value& record);

}  // namespace orvane::test::simulation
