/*
 * Writes one row of figures as four labels at fixed columns.
 */
#include "zelk_settings/statistics_row.h"

#include <cstdio>

#include "zelk/utils/text.h"

namespace orvane::zelk_settings {

std::string NumberFormat::operator()(double number) const {
    char digits[32];
    // The two asterisks take width and decimals; with two decimals and the unit "%", 12.5 becomes
    // "12.50%".
    std::snprintf(digits, sizeof digits, "%*.*f", width, decimals, number);
    return str(digits, unit);
}

void printfac(Form& form, std::string_view name, const zelk::StatisticsRow& data, double yval, NumberFormat fs,
              Maxabs maxabs) {
    using zelk::zelk_fixed_size_string;
    // `fs` is not used for maxabs, which is in milliseconds and would get the wrong unit.
    form.label({0.5, yval}, zelk_fixed_size_string(name, name_width))
        .label({3, yval}, zelk_fixed_size_string(fs(data.current), figure_width))
        .label({4.5, yval}, zelk_fixed_size_string(maxabs == Maxabs::shown ? str(data.maxabs) : "", figure_width))
        .label({6, yval}, zelk_fixed_size_string(fs(data.max), figure_width));
}

}  // namespace orvane::zelk_settings
