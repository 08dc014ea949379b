/*
 * Turns a console Value into one line of JSON, and reads a JSON string literal back into its text.
 * The ordered variant of the library's type is used so that fields come out in the order in which
 * the record holds them.
 */
#include "server/console/json.h"

#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace orvane::server {
namespace {

using Json = nlohmann::ordered_json;

Json convert_number(double number) {
    constexpr double exact_limit = 0x1p53;
    // Up to 2^53 a double holds each whole number exactly, so 3.0 is written as 3 while 0.5 stays
    // a double. NaN fails the comparison and is dumped as null.
    if (std::abs(number) <= exact_limit && number == std::trunc(number)) return static_cast<std::int64_t>(number);
    return number;
}

Json convert(const Value& value) {
    if (const auto flag = value.boolean()) return *flag;
    if (const auto number = value.number()) return convert_number(*number);
    if (auto text = value.text()) return std::move(*text);
    if (const Value::List* list = value.list()) {
        Json array = Json::array();
        for (const Value& element : *list) array.push_back(convert(element));
        return array;
    }
    if (const Value::Record* record = value.record()) {
        Json object = Json::object();
        for (const auto& [key, field] : *record) object[key] = convert(field);
        return object;
    }
    // A value that is none of the kinds above becomes null.
    return nullptr;
}

}  // namespace

std::string to_json(const Value& value) {
    return convert(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::string> parse_json_string(std::string_view quoted) {
    // Without exceptions a syntax error yields a discarded value, which is no string either, so
    // one check refuses both broken input and valid JSON such as 12.
    const Json parsed = Json::parse(quoted, nullptr, false);
    if (!parsed.is_string()) return std::nullopt;
    return parsed.get<std::string>();
}

}  // namespace orvane::server
