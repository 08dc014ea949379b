/*
 * Checks that values survive the trip through to_json and from_json, and that text which is not
 * sound JSON gives an absent value instead of an exception. Most tests compare a value with what
 * comes back after writing and reading it.
 */
#include "engine/core/json.h"

#include <limits>

#include <gtest/gtest.h>

#include "platform/random.h"

namespace orvane::engine {
namespace {

TEST(Json, WritesOneLineInTheOrderOfTheKeys) {
    const Value value = Value::Record{{"zeta", 1},
                                      {"alpha", Value::List{true, Value(), -0.25, Value::List{}, Value::Record{}}},
                                      {"text", "a \"b\"\\\n\x01 ü"}};
    const std::string text = R"({"zeta":1,"alpha":[true,null,-0.25,[],{}],"text":"a \"b\"\\\n\u0001 ü"})";
    EXPECT_EQ(to_json(value), text);
    EXPECT_EQ(from_json(text), value);
}

TEST(Json, KeepsNumbersExactly) {
    // Includes 2^53 + 2, which lies where doubles no longer hold every integer, a number that
    // needs 17 digits, and the smallest double above zero.
    for (const double number : {0.1, 1.0 / 3, -1e15, 9007199254740994.0, 1.2345678901234567e20, 1e300, 5e-324}) {
        EXPECT_EQ(from_json(to_json(number)).number(), number);
    }
    // JSON has no notation for infinity or NaN, so both are written as null and do not survive.
    const Value not_finite = Value::List{std::numeric_limits<double>::infinity(), std::nan("")};
    EXPECT_EQ(to_json(not_finite), "[null,null]");
}

TEST(Json, KeepsAnyBytesInTextsAndKeys) {
    // Among these are a cut-off sequence, an overlong one, a surrogate and a code point above
    // U+10FFFF, none of them valid UTF-8. The explicit length keeps the zero byte in the first
    // text.
    std::vector<std::string> texts{
        std::string("a\0b", 3), "\xff", "\xc3", "\xc0\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\uf7ff",
        "\uf780\x80\uf77f",     "😀"};
    Random random(1);
    // U+F780 to U+F7FF begin with EF 9E or EF 9F in UTF-8, so picking from these bytes half the
    // time often gives whole or broken pieces of that range.
    for (int i = 0; i < 2000; ++i) {
        std::string& text = texts.emplace_back();
        while (text.size() < 8) text += random.one_in(2) ? random.pick("\xef\x9e\x9f\xf0") : random.range(0, 255);
    }
    for (const std::string& text : texts) {
        const Value value = Value::Record{{text, text}};
        ASSERT_EQ(from_json(to_json(value)), value) << to_json(value);
    }
}

TEST(Json, ReadsBadTextAsAbsent) {
    const std::string too_deep = std::string(100'000, '[') + std::string(100'000, ']');
    const std::vector<std::string> texts{
        "", "{", "[1,]", "{a=1}", "1e999", "\"\xff\"", "[1] x", std::string("1\0x", 3), too_deep};
    for (const std::string& text : texts) EXPECT_TRUE(from_json(text).is_absent()) << text.substr(0, 20);
}

TEST(Json, GivesEachKeyOnce) {
    // The last "a" wins and takes its place after "c", and a null member is left out.
    EXPECT_EQ(to_json(from_json(R"({"a":1, "b":null, "c":2, "a":3})")), R"({"c":2,"a":3})");
}

}  // namespace
}  // namespace orvane::engine
