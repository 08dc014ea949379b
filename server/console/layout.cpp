/*
 * Escapes, shortens and aligns text for a terminal. Cells, quoted words and prefixed lines all
 * pass through printable first, and widths are taken from the escaped text, so that columns match
 * what is shown. Prefixes and indents are written as given.
 */
#include "server/console/layout.h"

#include <algorithm>

#include "engine/core/utf8.h"
#include "platform/text.h"

namespace orvane::server {
namespace {

bool is_continuation(char byte) {
    return (byte & 0xc0) == 0x80;
}

// ESC, byte 0x1b, becomes \x1b. The byte is unsigned so that the shift cannot yield a negative
// index.
std::string escape(unsigned char byte) {
    constexpr std::string_view digits = "0123456789abcdef";
    return byte == '\n' ? "\\n" : str("\\x", digits[byte >> 4], digits[byte & 15]);
}

// Counts characters, not bytes: "é" has two bytes, one of them a continuation, and so a width of
// 1.
std::size_t width(std::string_view text) {
    return text.size() - std::ranges::count_if(text, is_continuation);
}

}  // namespace

std::string printable(std::string_view text) {
    std::string shown;
    while (!text.empty()) {
        const auto character = engine::first_character(text);
        const bool harmless = character && !engine::is_control(character->code);
        shown += harmless ? std::string(text.substr(0, character->size)) : escape(text.front());
        // After a byte that begins no valid character, reading resumes at the very next byte, so
        // the valid text behind it survives.
        text.remove_prefix(harmless ? character->size : 1);
    }
    return shown;
}

std::string quote(std::string_view word) {
    constexpr std::size_t longest = 60;
    const std::string text = printable(word);
    if (text.size() <= longest) return str('"', text, '"');
    // The limit is in bytes, so the cut moves back to the start of a character instead of
    // splitting one.
    std::size_t end = longest;
    while (end > 0 && is_continuation(text[end])) --end;
    return str('"', text.substr(0, end), "…\"");
}

std::string lay_out(const Table& table, std::string_view indent) {
    constexpr std::size_t gap = 2;
    std::vector<std::size_t> widths;
    for (const auto& row : table) {
        widths.resize(std::max(widths.size(), row.size()));
        // The last cell of a row is left out, as nothing has to line up behind it.
        for (std::size_t column = 0; column + 1 < row.size(); ++column) {
            widths[column] = std::max(widths[column], width(printable(row[column])));
        }
    }

    std::string text;
    for (const auto& row : table) {
        std::string line(indent);
        for (std::size_t column = 0; column < row.size(); ++column) {
            const std::string cell = printable(row[column]);
            line += cell;
            if (column + 1 < row.size()) line.append(widths[column] - width(cell) + gap, ' ');
        }
        // For a line of blanks alone the search gives npos, and npos + 1 is 0, so the whole line
        // is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + '\n';
    }
    return text;
}

std::string prefix_lines(std::string_view prefix, std::string_view text) {
    std::string lines;
    // Splitting comes first, since printable would turn the line breaks into escapes.
    for (const std::string_view line : split(text, '\n', EmptyPieces::keep)) {
        lines += str(prefix, printable(line), '\n');
    }
    return lines;
}

}  // namespace orvane::server
