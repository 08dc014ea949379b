/*
 * Checks that a dynamic value is read without errors, whatever it holds, and that records keep
 * their order when they are edited.
 */
#include "platform/value.h"

#include <limits>

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(Value, ReadingWhatIsMissingOrOfAnotherTypeGivesAbsent) {
    const Value value = Value::Record{{"name", "7"}, {"mixed", Value::List{"a", 1, "b"}}};
    EXPECT_FALSE(value["name"].number());
    EXPECT_FALSE(value["name"].boolean());
    EXPECT_TRUE(value["name"]["deeper"]["still"].is_absent());
    EXPECT_EQ(value["mixed"].texts(), (std::vector<std::string>{"a", "b"}));
}

TEST(Value, FieldsKeepTheirPlaceWhenChangedAndGoWhenAbsent) {
    Value value = 5;
    for (const char* key : {"c", "b", "a"}) value.set(key, 1);
    value.set("c", true);
    // Empty braces make an absent value, and setting that removes the field, while "c" keeps its
    // first place although its type changed.
    value.set("b", {});
    EXPECT_TRUE(value == Value(Value::Record{{"c", true}, {"a", 1}}));
}

TEST(Value, APositionMustLieInTheWorld) {
    EXPECT_TRUE(Value(Vec3{1, -2.5, 31000}).position() == (Vec3{1, -2.5, 31000}));
    // A position just past the limit, far outside or not a number is refused.
    for (const double x : {31001.0, -1e300, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_FALSE(Value(Vec3{x, 0, 0}).position()) << x;
    }
}

}  // namespace
}  // namespace orvane
