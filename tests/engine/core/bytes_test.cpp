/*
 * Round-trips values through ByteWriter and ByteReader, and a record through Packer, then cuts or
 * flips the stored bytes to check that damage raises DamagedData.
 */
#include "engine/core/bytes.h"

#include <climits>

#include <gtest/gtest.h>

#include "engine/storage/packer.h"

namespace orvane::engine {
namespace {

TEST(Bytes, ComeBackAsWrittenAndNeverFromBeyondTheEnd) {
    const ItemLists lists{{"main", {"pick 1 65535 some text", {}, "dirt 300"}}, {"empty", {}}};
    ByteWriter writer;
    for (const int number : {-1, INT_MIN, INT_MAX}) writer.integer(number);
    writer.count(UINT64_MAX);
    writer.vec3({0.1, -2, 3e300});
    writer.lists(lists);

    // Reads in the order of the writes above; at_end() then shows that no byte is left over.
    const auto read_all = [&](std::string_view bytes) {
        ByteReader reader(bytes);
        for (const int number : {-1, INT_MIN, INT_MAX}) EXPECT_EQ(reader.integer(), number);
        EXPECT_EQ(reader.count(), UINT64_MAX);
        EXPECT_EQ(reader.vec3(), (Vec3{0.1, -2, 3e300}));
        EXPECT_EQ(reader.lists(), lists);
        EXPECT_TRUE(reader.at_end());
    };
    read_all(writer.bytes());
    // Each proper prefix, from empty to one byte short, must throw, even where the cut falls
    // inside the last value.
    for (std::size_t size = 0; size < writer.bytes().size(); ++size) {
        EXPECT_THROW(read_all(writer.bytes().substr(0, size)), DamagedData) << size;
    }
}

TEST(Packer, NoFlippedBitChangesARecordUnnoticed) {
    Packer packer;
    const std::string record = std::string(5000, 'a') + "something else";
    const std::string packed = packer.pack(record);
    ASSERT_EQ(packer.unpack(packed), record);
    // Bit 13, for one, is bit 5 of byte 1. Unpacking may either throw DamagedData or still give
    // the same record.
    for (std::size_t bit = 0; bit < packed.size() * 8; ++bit) {
        std::string damaged = packed;
        damaged[bit / 8] ^= static_cast<char>(1 << bit % 8);
        try {
            EXPECT_TRUE(packer.unpack(damaged) == record) << bit;
        } catch (const DamagedData&) {
        }
    }
}

}  // namespace
}  // namespace orvane::engine
