#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "zelk/utils/log.h"

namespace orvane::zelk {

// Carries a value from the showing of a form to its answer, as a number in the form's element names.
// Anybody can submit any number, so a handle answers only to the player it was made for, only as the type it was stored
// as, and only once. One that is never read expires.
class DataStore {
public:
    using Handle = int;

    DataStore(const Clock& clock, const TraceChannel& trace) : clock_(clock), trace_(trace) {}

    Handle zelk_global_data_store(const Player& viewer, std::any value);

    template <typename T>
    std::optional<T> zelk_global_data_get(const Player& sender, std::string_view handle) {
        std::any value = take(sender, handle, typeid(T));
        if (!value.has_value()) return std::nullopt;
        return std::any_cast<T>(std::move(value));
    }

private:
    struct Entry {
        std::string viewer;
        Seconds expiry;
        std::any value;
    };

    std::any take(const Player& sender, std::string_view handle, const std::type_info&);
    void drop_expired();

    const Clock& clock_;
    const TraceChannel& trace_;
    Handle next_handle_ = 0;
    std::map<Handle, Entry> entries_;
};

}  // namespace orvane::zelk
