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

    double read(const EngineOptions& options) const {
        const std::string* given = find_in(options.settings, key);
        if (!given) return fallback;
        const auto number = parse_number(*given);
        if (!number || *number < min || *number > max) {
            throw std::runtime_error(str("the setting ", key, " must be a number from ", min, " to ", max));
        }
        return *number;
    }
};

constexpr NumberSetting view_range_setting{.key = "view_range", .fallback = 80, .min = 0, .max = 1000};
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
