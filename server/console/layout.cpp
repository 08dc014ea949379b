#include "server/console/layout.h"

#include <algorithm>

#include "platform/text.h"

namespace orvane::server {
namespace {

bool is_continuation(char byte) {
    return (byte & 0xc0) == 0x80;
}

struct Character {
    char32_t code = 0;
    std::size_t length = 0;  // 0 where the bytes are no UTF-8
};

Character first_character(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) return {lead, 1};
    if (lead < 0xc0 || lead >= 0xf8) return {};

    const std::size_t length = lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    if (text.size() < length) return {};
    char32_t code = lead & (0x7f >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if (!is_continuation(byte)) return {};
        code = code << 6 | (byte & 0x3f);
    }
    constexpr char32_t least_by_length[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    if (code < least_by_length[length] || code > 0x10ffff || surrogate) return {};
    return {code, length};
}

bool is_control(char32_t code) {
    return (code < 0x20 && code != '\t') || (code >= 0x7f && code < 0xa0);
}

std::string escape(unsigned char byte) {
    constexpr std::string_view digits = "0123456789abcdef";
    return byte == '\n' ? "\\n" : str("\\x", digits[byte >> 4], digits[byte & 15]);
}

std::size_t width(std::string_view text) {
    return text.size() - std::ranges::count_if(text, is_continuation);
}

}  // namespace

bool is_utf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = first_character(text).length;
        if (length == 0) return false;
        text.remove_prefix(length);
    }
    return true;
}

std::string printable(std::string_view text) {
    std::string shown;
    while (!text.empty()) {
        const auto [code, length] = first_character(text);
        const bool harmless = length > 0 && !is_control(code);
        shown += harmless ? std::string(text.substr(0, length)) : escape(text.front());
        text.remove_prefix(harmless ? length : 1);
    }
    return shown;
}

std::string quote(std::string_view text) {
    constexpr std::size_t longest = 60;
    if (text.size() <= longest) return str('"', text, '"');
    std::size_t end = longest;
    while (end > 0 && is_continuation(text[end])) --end;
    return str('"', text.substr(0, end), "…\"");
}

std::string lay_out(const Table& table, std::string_view indent) {
    constexpr std::size_t gap = 2;
    std::vector<std::size_t> widths;
    for (const auto& row : table) {
        widths.resize(std::max(widths.size(), row.size()));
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
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + '\n';
    }
    return text;
}

std::string prefix_lines(std::string_view prefix, std::string_view text) {
    std::string lines;
    for (const std::string_view line : split(text, '\n', EmptyPieces::keep))
        lines += str(prefix, printable(line), '\n');
    return lines;
}

std::string lay_out_form(std::string_view form) {
    std::string lines;
    while (!form.empty()) {
        std::size_t end = 0;
        while (end < form.size() && form[end] != ']') end += form[end] == '\\' ? 2 : 1;
        const std::string_view element = form.substr(0, end + 1);
        lines += str("  ", printable(trim(element)), '\n');
        form.remove_prefix(element.size());
    }
    return lines;
}

}  // namespace orvane::server
