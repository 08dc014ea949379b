#include "engine/settings.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/by_name.h"
#include "engine/step.h"

namespace orvane::engine {
namespace {

struct NumberSetting {
    std::string_view key;
    double fallback, min, max;
    std::string_view why_no_more = {};  // where the largest value is a matter of cost, not of sense

    double read(const EngineOptions& options) const {
        const std::string* given = find_in(options.settings, key);
        if (!given) return fallback;
        const auto number = parse_number(*given);
        if (!number || *number < min || *number > max) {
            throw std::runtime_error(str("the setting ", key, " must be a number from ", min, " to ", max,
                                         why_no_more.empty() ? "" : ", since ", why_no_more));
        }
        return *number;
    }
};

// On hills, one player's surroundings at 320 take 450 MB, 3 s to load and a tenth of real time to run; at 480 they
// take 1.3 GB and more than real time, so the server falls behind the clock.
constexpr NumberSetting view_range_setting{
    .key = "view_range",
    .fallback = 80,
    .min = 0,
    .max = 320,
    .why_no_more = "a larger range makes each player's surroundings cost more memory and time than a server can spare"};
constexpr NumberSetting time_speed_setting{.key = "time_speed", .fallback = 72, .min = 0, .max = 1e6};
constexpr NumberSetting save_interval_setting{.key = "save_interval", .fallback = 10, .min = 0, .max = 1e12};

constexpr const NumberSetting* number_settings[] = {&view_range_setting, &time_speed_setting, &save_interval_setting};

}  // namespace

EngineSettings::EngineSettings(const EngineOptions& options)
    : view_range(static_cast<int>(view_range_setting.read(options))),
      time_speed(time_speed_setting.read(options)),
      steps_between_saves(steps_in(save_interval_setting.read(options))) {}

bool EngineSettings::is_engine_key(std::string_view key) {
    return std::ranges::any_of(number_settings, [key](const NumberSetting* setting) { return setting->key == key; });
}

}  // namespace orvane::engine
