// The encoding of everything that a world stores. It is the same on every machine.
#pragma once

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/item_lists.h"
#include "platform/space.h"

namespace orvane::engine {

// Stored bytes are not what was written.
class DamagedData : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ByteWriter {
public:
    void u8(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
    void u64(std::uint64_t value) { fixed(value); }
    void f64(double value) { fixed(std::bit_cast<std::uint64_t>(value)); }

    // These two take one byte for small values.
    void count(std::uint64_t value) {
        for (; value >= 0x80; value >>= 7) u8(static_cast<std::uint8_t>(value | 0x80));
        u8(static_cast<std::uint8_t>(value));
    }
    void integer(int value) { count(static_cast<std::uint32_t>(value) << 1 ^ static_cast<std::uint32_t>(value >> 31)); }

    void raw(std::string_view bytes) { bytes_ += bytes; }  // without their length
    void text(std::string_view text) {
        count(text.size());
        raw(text);
    }

    void vec3(Vec3);
    void stack(const ItemStack&);
    void lists(const ItemLists&);

    const std::string& bytes() const { return bytes_; }
    std::string take() { return std::exchange(bytes_, {}); }
    void clear() { bytes_.clear(); }

private:
    template <typename Unsigned>
    void fixed(Unsigned value) {
        char little_endian[sizeof value];
        for (std::size_t i = 0; i < sizeof value; ++i) little_endian[i] = static_cast<char>(value >> 8 * i);
        bytes_.append(little_endian, sizeof value);
    }

    std::string bytes_;
};

// Every read throws DamagedData rather than leave the bytes. Views point into them.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

    std::uint8_t u8() { return fixed<std::uint8_t>(); }
    std::uint64_t u64() { return fixed<std::uint64_t>(); }
    double f64();  // finite

    std::uint64_t count();
    int integer();

    // A count of the things that follow, each of at least one byte: safe to allocate for.
    std::size_t length();

    std::string_view raw(std::size_t size) {
        require(size <= rest_.size(), "it ends too early");
        const std::string_view bytes = rest_.substr(0, size);
        rest_.remove_prefix(size);
        return bytes;
    }
    std::string_view text() { return raw(length()); }

    Vec3 vec3();
    ItemStack stack();
    ItemLists lists();

    bool at_end() const { return rest_.empty(); }

    // For a decoder's own checks.
    static void require(bool condition, const char* otherwise) {
        if (!condition) [[unlikely]] {
            throw DamagedData(otherwise);
        }
    }

private:
    template <typename Unsigned>
    Unsigned fixed() {
        const std::string_view bytes = raw(sizeof(Unsigned));
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
            value |= std::uint64_t{static_cast<std::uint8_t>(bytes[i])} << 8 * i;
        }
        return static_cast<Unsigned>(value);
    }

    std::string_view rest_;
};

}  // namespace orvane::engine
