#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::server {

// A byte that is not UTF-8 is kept as this plus the byte: a lone surrogate, which no UTF-8 gives.
inline constexpr char32_t first_kept_byte = 0xDC00;

constexpr bool is_kept_byte(char32_t code) {
    return code >= first_kept_byte + 0x80 && code <= first_kept_byte + 0xFF;
}

// Appends the characters of `bytes`, keeping each byte that does not begin a well-formed character as itself.
void decode(std::string_view bytes, std::u32string& characters);
// Gives those characters back as the bytes they came from.
void encode(std::u32string_view characters, std::string& bytes);
std::size_t encoded_size(std::u32string_view characters);
// The index of the character that the byte at `byte` belongs to.
std::size_t character_at(std::string_view bytes, std::size_t byte);

// One key as a terminal sends it in raw mode.
struct Key {
    enum class Kind {
        character,  // `code`: a character, a control character among them, or a byte kept as itself
        enter,
        left,
        right,
        up,
        down,
        home,
        end,
        delete_,
        word_left,
        word_right,
        alt,      // Alt with the character `code`
        ignored,  // a key that nothing is bound to, such as F1, taken whole
    };
    Kind kind = Kind::ignored;
    char32_t code = 0;
    bool pasted = false;  // inside a bracketed paste, where every character is text and a line break enters the line
};

// Cuts the bytes that a terminal sends into keys, in order. A key cut off between two reads waits for its rest, so
// that a key typed, pasted or typed ahead with others is always the same key.
class KeyReader {
public:
    void feed(std::string_view bytes);
    // Nothing more will come: what is left of a key is taken as the characters that came.
    void end_input() { ended_ = true; }

    // The next whole key, if one has come.
    std::optional<Key> next();
    bool has_keys();
    bool ended() const { return ended_ && taken_ == bytes_.size(); }
    // Forgets every key not yet taken.
    void clear();

private:
    enum class Scan { key, cut_off };
    Scan scan(std::string_view bytes, Key&, std::size_t& size) const;
    Scan scan_escape(std::string_view bytes, Key&, std::size_t& size) const;

    std::string bytes_;
    std::size_t taken_ = 0;
    bool ended_ = false;
    bool pasting_ = false;
    bool after_return_ = false;  // so that CR LF is one line break
    std::optional<Key> peeked_;
};

}  // namespace orvane::server
