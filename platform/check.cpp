/*
 * Reports a failed check by throwing a CheckFailure.
 */
#include "platform/check.h"

#include "platform/text.h"

namespace orvane {

void fail(std::string_view message, std::source_location where) {
    std::string_view file = where.file_name();
    // Without a slash rfind() gives npos, and npos + 1 is 0, so nothing is cut off.
    file.remove_prefix(file.rfind('/') + 1);
    throw CheckFailure(str("assertion failed: ", message, " (", file, ":", where.line(), ")"));
}

}  // namespace orvane
