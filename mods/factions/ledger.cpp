/*
 * Turns the ledger into one nested Value for storage and back again. Encoding goes through the
 * to_value overloads, which recurse into maps by name; decoding goes through the matching read
 * overloads, which fill a Ledger in place and report whether the value had the expected shape. A
 * key must be spelled alike in encode and decode.
 */
#include "factions/ledger.h"

#include <algorithm>

namespace orvane::factions {
namespace {

constexpr int version = 1;

template <typename T>
Value to_value(const T& item) {
    return item;
}

template <typename T>
Value to_value(const ByName<T>& items) {
    Value::Record record;
    for (const auto& [name, item] : items) record.emplace_back(name, to_value(item));
    return record;
}

bool read(const Value& value, double& number) {
    number = value.number().value_or(0);
    return value.number().has_value();
}

// The sizes differ if texts() left an item out, so such a list is refused, not shortened.
bool read(const Value& value, NameList& names) {
    names = value.texts();
    return value.list() && value.list()->size() == names.size();
}

// Creates each entry before reading it, so a failure leaves the map partly filled; decode then
// drops the whole ledger.
template <typename T>
bool read(const Value& value, ByName<T>& items) {
    const auto read_field = [&](const auto& field) { return read(field.second, items[field.first]); };
    return value.record() && std::ranges::all_of(*value.record(), read_field);
}

}  // namespace

Value Ledger::encode() const {
    return Value::Record{
        {"version", version},
        {"factions", factions},
        {"memberships", to_value(memberships)},
        {"admins", to_value(admins)},
        {"invitations", to_value(invitations)},
        {"base_reputations", to_value(base_reputations)},
    };
}

std::optional<Ledger> Ledger::decode(const Value& stored) {
    Ledger ledger;
    const bool is_sound = stored["version"] == Value(version) && read(stored["factions"], ledger.factions) &&
                          read(stored["memberships"], ledger.memberships) && read(stored["admins"], ledger.admins) &&
                          read(stored["invitations"], ledger.invitations) &&
                          read(stored["base_reputations"], ledger.base_reputations);
    return is_sound ? std::optional(std::move(ledger)) : std::nullopt;
}

}  // namespace orvane::factions
