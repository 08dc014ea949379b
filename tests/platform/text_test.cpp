/*
 * Checks the conversion between numbers and text, the splitting of strings and the building of
 * form elements. The form tests rely on the same short number format that the first test fixes.
 */
#include "platform/text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/form.h"

namespace orvane {
namespace {

using testing::ElementsAre;

TEST(Text, NumbersTakeTheirShortestForm) {
    EXPECT_EQ(str(4.0, " ", 4.85, " ", 0.1 + 0.2, " ", -0.0, " ", 100000.0, " ", -7, " ", true),
              "4 4.85 0.3 0 100000 -7 true");
}

TEST(Text, OnlyAWholeFiniteNumberParses) {
    EXPECT_EQ(parse_number(" +1.5e1\n"), 15);
    // The whole text must be one finite decimal number, so trailing characters, hexadecimal and
    // overflow all fail.
    for (const char* text : {"", "+", "+-1", "1x", "1 2", "nan", "inf", "1e999", "0x10"}) {
        EXPECT_FALSE(parse_number(text)) << text;
    }
    EXPECT_EQ(parse_int("-12.0"), -12);
    // The first is no whole number, the second is one above the largest int.
    for (const char* text : {"1.5", "2147483648", "-1e30"}) EXPECT_FALSE(parse_int(text)) << text;
}

TEST(Text, SplittingKeepsEmptyPiecesOnRequest) {
    EXPECT_THAT(split(",a,,b,", ','), ElementsAre("a", "b"));
    EXPECT_THAT(split(",a,,b,", ',', EmptyPieces::keep), ElementsAre("", "a", "", "b", ""));
}

TEST(Form, APlayersTextCannotEndItsElement) {
    const std::vector<std::string> entries{"a,b", "c\\"};
    // Every character with a meaning in the form syntax gets a backslash, so the quoted button
    // stays part of the label.
    EXPECT_EQ(Form().label({0, 4.85}, "x];button[${y}").textlist({0, 0}, {2, 1.5}, "t", entries, 0).text(),
              R"(label[0,4.85;x\]\;button\[\${y}]textlist[0,0;2,1.5;t;a\,b,c\\;0])");
}

TEST(Form, AListWithoutAFirstSlotKeepsItsEmptyField) {
    EXPECT_EQ(Form().list("context", "a", {0, 0}, {8, 1}).list("context", "a", {0, 1}, {8, 3}, 8).text(),
              "list[context;a;0,0;8,1;]list[context;a;0,1;8,3;8]");
}

}  // namespace
}  // namespace orvane
