/*
 * Drops what is too detailed and escapes the rest, so that one call gives one line, whatever the
 * text holds.
 */
#include "engine/core/log.h"

#include <string>

#include "engine/core/utf8.h"

namespace orvane::engine {
namespace {

std::string escaped(std::string_view text) {
    std::string line;
    while (!text.empty()) {
        const auto character = first_character(text);
        const auto [code, size] = character.value_or(Utf8Character{static_cast<unsigned char>(text.front()), 1});
        if (code == '\n') {
            line += "\\n";
        } else if (code == '\r') {
            line += "\\r";
        } else if (!character || is_control(code)) {
            append_unicode_escape(line, code);
        } else {
            line += text.substr(0, size);
        }
        text.remove_prefix(size);
    }
    return line;
}

}  // namespace

void Log::write(LogLevel level, std::string_view text) {
    if (shows(level)) output_.log(level, escaped(text));
}

}  // namespace orvane::engine
