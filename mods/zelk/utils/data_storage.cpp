/*
 * Keeps values for a player behind numbered handles for half an hour of game time. Storing and
 * taking both clear out expired entries first.
 */
#include "zelk/utils/data_storage.h"

namespace orvane::zelk {
namespace {

constexpr Seconds handle_lifetime = 30 * 60;

}  // namespace

DataStore::Handle DataStore::zelk_global_data_store(const Player& viewer, std::any value) {
    drop_expired();
    entries_.emplace(next_handle_, Entry{viewer.name(), clock_.game_time() + handle_lifetime, std::move(value)});
    return next_handle_++;
}

std::any DataStore::take(const Player& sender, std::string_view handle, const std::type_info& type) {
    drop_expired();
    const auto entry = entries_.find(parse_int(handle).value_or(-1));
    // A wrong player or type leaves the entry in place for its owner.
    if (entry == entries_.end() || entry->second.viewer != sender.player_name() || entry->second.value.type() != type) {
        trace_.lvl2("ZELK: data not found, id: ", handle);
        return {};
    }
    // Extraction removes the entry, so a handle works only once.
    return std::move(entries_.extract(entry).mapped().value);
}

void DataStore::drop_expired() {
    while (!entries_.empty() && entries_.begin()->second.expiry < clock_.game_time()) entries_.erase(entries_.begin());
}

}  // namespace orvane::zelk
