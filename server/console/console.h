#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/value.h"
#include "server/console/command.h"

namespace orvane::server {

inline constexpr std::size_t max_line_length = 1 << 20;  // bytes

struct Reply {
    Value fields;  // a record that begins with "ok"
    Show show = nullptr;

    static Reply success(Fields = {}, Show = nullptr);
    static Reply failure(std::string_view error);

    // For a person, in whole lines.
    std::string text() const;
};

// Runs one line, which comes without its line break. A blank line or a comment gets no reply.
std::optional<Reply> execute(Session&, std::string_view line);

}  // namespace orvane::server
