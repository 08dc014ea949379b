/*
 * Cuts a terminal's byte stream into keys, and turns bytes into code points and back. Fed bytes
 * gather in one buffer, and next() works from the first untaken byte: it handles paste markers
 * itself, then has scan() and scan_escape() name the key and measure it before it moves on. When
 * the rest of a key is missing, the position stays put and the same bytes are scanned again after
 * the next feed(). Once input has ended nothing waits, and what is left is taken piece by piece.
 */
#include "server/keys.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/core/utf8.h"

namespace orvane::server {
namespace {

constexpr char escape = 0x1B;
constexpr std::string_view paste_begins = "\x1b[200~";
constexpr std::string_view paste_ends = "\x1b[201~";
constexpr std::size_t longest_sequence = 64;  // bytes of one key; past this it is garbage, taken as one ignored key
constexpr std::size_t kept_taken = 1 << 16;   // bytes taken before they are let go of

// The first bytes of a character whose rest may still come.
bool may_be_cut_off(std::string_view bytes) {
    // The leading one bits of a first byte give the length of its character: 0xE2 is 11100010, so
    // three bytes. ASCII gives 0 and a continuation byte 1, and neither can be waiting for more.
    const int size = std::countl_one(static_cast<unsigned char>(bytes.front()));
    return size >= 2 && size <= 4 && bytes.size() < static_cast<std::size_t>(size) &&
           std::ranges::all_of(bytes.substr(1), [](char byte) { return (byte & 0xC0) == 0x80; });
}

bool cut_off_prefix(std::string_view bytes, std::string_view whole) {
    return bytes.size() < whole.size() && whole.starts_with(bytes);
}

// The character that `bytes` begin with, or nothing when its rest is still to come.
std::optional<engine::Utf8Character> first_of(std::string_view bytes, bool ended) {
    if (std::optional<engine::Utf8Character> character = engine::first_character(bytes)) return character;
    if (!ended && may_be_cut_off(bytes)) return std::nullopt;
    // One byte is taken, so reading goes on at the very next one: 0xFF becomes 0xDCFF with size 1.
    return engine::Utf8Character{first_kept_byte + static_cast<unsigned char>(bytes.front()), 1};
}

// The key that a sequence ending in '~' stands for, by its first number.
Key::Kind tilde_key(int number) {
    switch (number) {
        case 1:
        case 7: return Key::Kind::home;
        case 3: return Key::Kind::delete_;
        case 4:
        case 8: return Key::Kind::end;
        default: return Key::Kind::ignored;
    }
}

// An arrow with Ctrl or Alt held ("1;5D") moves by words.
Key::Kind csi_key(char final, std::string_view parameters) {
    const bool by_word = parameters.ends_with(";5") || parameters.ends_with(";3");
    switch (final) {
        case 'A': return Key::Kind::up;
        case 'B': return Key::Kind::down;
        case 'C': return by_word ? Key::Kind::word_right : Key::Kind::right;
        case 'D': return by_word ? Key::Kind::word_left : Key::Kind::left;
        case 'H': return Key::Kind::home;
        case 'F': return Key::Kind::end;
        case '~': {
            int number = 0;
            for (const char digit : parameters.substr(0, parameters.find(';'))) {
                // Testing before the multiplication keeps the number at 10009 or less, so a long
                // run of digits cannot overflow it.
                if (digit < '0' || digit > '9' || number > 1000) return Key::Kind::ignored;
                number = number * 10 + (digit - '0');
            }
            return tilde_key(number);
        }
        default: return Key::Kind::ignored;
    }
}

}  // namespace

void decode(std::string_view bytes, std::u32string& characters) {
    while (!bytes.empty()) {
        // With `ended` true, first_of() has a character for any bytes that are not empty, so the
        // result can be dereferenced.
        const engine::Utf8Character character = *first_of(bytes, true);
        characters += character.code;
        bytes.remove_prefix(character.size);
    }
}

std::size_t character_at(std::string_view bytes, std::size_t byte) {
    std::size_t index = 0;
    for (std::size_t at = 0; at < bytes.size(); ++index) {
        at += first_of(bytes.substr(at), true)->size;
        // The first character that ends past the byte holds it: with a two-byte character and then
        // an ASCII one, bytes 0 and 1 give 0 and byte 2 gives 1. A byte past the end gives the
        // number of characters.
        if (at > byte) return index;
    }
    return index;
}

void encode(std::u32string_view characters, std::string& bytes) {
    for (const char32_t code : characters) {
        if (is_kept_byte(code)) {
            bytes += static_cast<char>(code - first_kept_byte);
        } else {
            engine::append_utf8(bytes, code);
        }
    }
}

std::size_t encoded_size(std::u32string_view characters) {
    std::size_t size = 0;
    for (const char32_t code : characters) {
        // Must agree with what encode() writes. Kept bytes are tested first, since by their range
        // they would count as three bytes.
        size += is_kept_byte(code) || code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    }
    return size;
}

void KeyReader::feed(std::string_view bytes) {
    // Taken bytes are dropped only when they make up at least half of the buffer, so an erase
    // never moves more bytes than it frees.
    if (taken_ >= kept_taken && taken_ * 2 >= bytes_.size()) bytes_.erase(0, std::exchange(taken_, 0));
    bytes_ += bytes;
}

// The end of input is not undone: `ended_` stays as it is.
void KeyReader::clear() {
    bytes_.clear();
    taken_ = 0;
    pasting_ = false;
    after_return_ = false;
    peeked_.reset();
}

bool KeyReader::has_keys() {
    // The key found is already cut from the buffer, so it is held here until next() hands it out.
    if (!peeked_) peeked_ = next();
    return peeked_.has_value();
}

std::optional<Key> KeyReader::next() {
    if (peeked_) return std::exchange(peeked_, std::nullopt);
    while (taken_ < bytes_.size()) {
        const std::string_view left = std::string_view(bytes_).substr(taken_);
        // Markers are matched before scan(), which would take the opening one for an ignored key.
        // Inside a paste only the closing marker counts, and an opening one is text.
        const std::string_view marker = pasting_ ? paste_ends : paste_begins;
        if (left.starts_with(marker)) {
            pasting_ = !pasting_;
            taken_ += marker.size();
            continue;
        }
        // A lone ESC is a prefix of either marker, so it waits here for more bytes, even in a
        // paste.
        if (!ended_ && cut_off_prefix(left, marker)) return std::nullopt;

        Key key;
        std::size_t size = 0;
        if (scan(left, key, size) == Scan::cut_off) {
            if (!ended_) return std::nullopt;
            // Only the ESC of an unfinished sequence is taken, as an ignored key, and the bytes
            // behind it are read next: a final "ESC [ 1" gives an ignored key, then '[' and '1'.
            key = {.kind = left.front() == escape ? Key::Kind::ignored : Key::Kind::character,
                   .code = first_kept_byte + static_cast<unsigned char>(left.front())};
            size = 1;
        }
        taken_ += size;
        const bool line_feed = key.kind == Key::Kind::enter && left.front() == '\n';
        // The flag is replaced at every key, so a line feed is skipped only right after a carriage
        // return, even if they came in separate reads: CR LF LF is two line breaks, and so is LF
        // LF.
        if (std::exchange(after_return_, key.kind == Key::Kind::enter && !line_feed) && line_feed) continue;
        key.pasted = pasting_;
        return key;
    }
    return std::nullopt;
}

KeyReader::Scan KeyReader::scan(std::string_view bytes, Key& key, std::size_t& size) const {
    // In a paste, ESC is an ordinary character, so pasted sequences do not act as keys.
    if (bytes.front() == escape && !pasting_) return scan_escape(bytes, key, size);
    const std::optional<engine::Utf8Character> character = first_of(bytes, ended_);
    if (!character) return Scan::cut_off;
    size = character->size;
    const bool line_break = character->code == U'\r' || character->code == U'\n';
    key = {.kind = line_break ? Key::Kind::enter : Key::Kind::character, .code = character->code};
    return Scan::key;
}

// ESC, then '[' with parameters up to a final character, 'O' and one character, or the character that Alt went with.
KeyReader::Scan KeyReader::scan_escape(std::string_view bytes, Key& key, std::size_t& size) const {
    if (bytes.size() < 2) return Scan::cut_off;
    if (bytes[1] == '[') {
        std::size_t end = 2;
        while (end < bytes.size() && end < longest_sequence && bytes[end] >= 0x20 && bytes[end] <= 0x3F) ++end;
        if (end == bytes.size()) return Scan::cut_off;
        const char final = bytes[end];
        const bool well_formed = final >= 0x40 && final <= 0x7E;
        // A byte that cannot end the sequence is left for the next key: "ESC [ 1 CR" gives an
        // ignored key of three bytes, then enter.
        size = well_formed ? end + 1 : end;
        key = {.kind = well_formed ? csi_key(final, bytes.substr(2, end - 2)) : Key::Kind::ignored};
        return Scan::key;
    }
    if (bytes[1] == 'O') {
        if (bytes.size() < 3) return Scan::cut_off;
        size = 3;
        key = {.kind = csi_key(bytes[2], {})};
        if (bytes[2] == '~') key.kind = Key::Kind::ignored;
        return Scan::key;
    }
    const std::optional<engine::Utf8Character> character = first_of(bytes.substr(1), ended_);
    if (!character) return Scan::cut_off;
    // The ESC counts too, so Alt with an ASCII letter takes two bytes.
    size = 1 + character->size;
    key = {.kind = Key::Kind::alt, .code = character->code};
    return Scan::key;
}

}  // namespace orvane::server
