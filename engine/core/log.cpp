#include "engine/core/log.h"

#include <string>

#include "engine/core/utf8.h"

namespace orvane::engine {
namespace {

bool is_control(char32_t code) {
    constexpr char32_t line_separator = 0x2028, paragraph_separator = 0x2029;
    return (code < ' ' && code != '\t') || (code >= 0x7f && code <= 0x9f) || code == line_separator ||
           code == paragraph_separator;
}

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
