// What a Host's serialize() and deserialize() must keep, as the game stores it: permanent data within the world
// setting file's record, texts that hold serialised text, players' names and paths with any bytes, spawn times and
// positions to the last bit. Any Host can be held to it.
#pragma once

#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/host.h"

namespace orvane::test {

inline void expect_codec_contract(const Host& host) {
    const auto round_trip = [&](const Value& value) { return host.deserialize(host.serialize(value)); };

    const Value permanent_data = Value::Record{
        {"spawnpoint", Vec3{-30999.75, 0.1 + 0.2, 1e-300}},
        {"playerspawned", true},
        {"original_spawntime", 86400.05 / 3},
        {"version", 3},
        {"pathowner", std::string("\xff\0name\n\t\"\\\x7f", 11)},
        {"custom_persistent", Value::Record{{"", Value::List{}}, {"empty", Value::Record{}}, {"z", 1e308}}},
        {"factions", Value::List{"a", Value::List{Value::List{Value::List{"deep"}}}, false}},
    };
    EXPECT_EQ(round_trip(permanent_data), permanent_data);

    // The world setting file holds serialised values as texts, and is laid out on lines that are joined again.
    const std::string inner = host.serialize(permanent_data);
    EXPECT_EQ(inner.find('\n'), std::string::npos) << inner;
    const Value settings = Value::Record{{"zelk_preserve_list", inner}, {"\xc3(\xed\xa0\x80\xef\xbf\xbf", inner}};
    EXPECT_EQ(round_trip(settings), settings);
    EXPECT_EQ(round_trip(Value::Record{{"with absent", Value()}, {"kept", 1}}), Value(Value::Record{{"kept", 1}}));

    std::string every_byte;
    for (int byte = 0; byte < 256; ++byte) every_byte += static_cast<char>(byte);
    EXPECT_EQ(round_trip(every_byte), Value(every_byte));

    for (const double number : {0.0, -1.0, 1.0 / 3, 9007199254740993.0, -1e15 - 0.5, 5e-324,
                                std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()}) {
        EXPECT_EQ(round_trip(number).number(), number);
    }

    // What is not finite has no place in the data, and reads back as absent.
    EXPECT_TRUE(round_trip(std::numeric_limits<double>::infinity()).is_absent());
    EXPECT_TRUE(round_trip(std::numeric_limits<double>::quiet_NaN()).is_absent());

    // Blanks and line breaks between the parts are read, as a file has them; damaged text reads as absent.
    EXPECT_EQ(host.deserialize("{\n    \"a\": [1, \"b\"]\n}\n"), Value(Value::Record{{"a", Value::List{1, "b"}}}));
    for (const std::string_view damaged : {"", "{", "[1,]", "true;1;2;3", "{\"a\":1} x"}) {
        EXPECT_TRUE(host.deserialize(damaged).is_absent()) << damaged;
    }
}

}  // namespace orvane::test
