// The four columns in which the tabs "Stats" and "Info" show figures.
#pragma once

#include <string>
#include <string_view>

#include "zelk/utils/tracing.h"

namespace orvane::zelk_settings {

// As printf() writes one number.
struct NumberFormat {
    int width = 0;
    int decimals = 0;
    std::string_view unit;

    std::string operator()(double number) const;
};

inline constexpr std::size_t name_width = 20;
inline constexpr std::size_t figure_width = 10;

// `fs` is the format of `current` and `max`. For a row that keeps no `maxabs`, that column can be left blank.
enum class Maxabs { shown, blank };
void printfac(Form&, std::string_view name, const zelk::StatisticsRow&, double yval, NumberFormat fs,
              Maxabs = Maxabs::shown);

}  // namespace orvane::zelk_settings
