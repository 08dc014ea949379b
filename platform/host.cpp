/*
 * Reads a setting as a flag; an absent one counts as false.
 */
#include "platform/host.h"

namespace orvane {

bool Host::setting_is_true(std::string_view key) const {
    const auto text = setting(key);
    return text && (*text == "true" || *text == "yes" || parse_number(*text).value_or(0) != 0);
}

}  // namespace orvane
