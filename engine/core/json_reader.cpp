/*
 * Builds a Value straight from the parser's events, with no JSON tree in between. The builder
 * keeps a stack of the containers that are still open: a finished value goes into the innermost,
 * or becomes the result when none is open. Closing a container makes it a finished value in turn.
 * A failure on the way gives an absent Value, not the part read so far.
 */
#include <algorithm>
#include <numeric>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/utf8.h"

namespace orvane::engine {
namespace {

using Json = nlohmann::json;

// Code that walks a Value, such as to_json, calls itself for each level, so the depth of foreign
// text must have a bound. 100 open containers pass, and the next one ends the parse.
constexpr std::size_t max_depth = 100;

// The parser has made sure that `text` is well-formed.
std::string with_stray_bytes(std::string_view text) {
    constexpr char lead_of_stand_ins = '\xef';
    if (text.find(lead_of_stand_ins) == std::string_view::npos) return std::string(text);
    std::string bytes;
    while (!text.empty()) {
        const auto [code, size] = first_character(text).value();
        if (stands_for_stray_byte(code)) {
            // U+F7E9 becomes the single byte 0xe9.
            bytes += static_cast<char>(code - stray_byte_base);
        } else {
            bytes += text.substr(0, size);
        }
        text.remove_prefix(size);
    }
    return bytes;
}

// By sorting, since a search for each key would let a long record stall the server.
void drop_absent_and_repeated(Value::Record& fields) {
    std::vector<std::size_t> order(fields.size());
    std::iota(order.begin(), order.end(), 0);
    // The position breaks ties, so equal keys end up side by side with the latest last. Only the
    // indices move; the fields keep their order.
    std::ranges::sort(order, {}, [&](std::size_t i) { return std::pair(std::string_view(fields[i].first), i); });
    for (std::size_t i = 1; i < order.size(); ++i) {
        // Keys a, b, a sort as 0, 2, 1, and field 0 is emptied. Erasing has to wait, since it
        // would shift the fields that the indices point to.
        if (fields[order[i - 1]].first == fields[order[i]].first) fields[order[i - 1]].second = {};
    }
    // This takes the null fields too. A null that comes last therefore also removes the key's
    // earlier values.
    std::erase_if(fields, [](const auto& field) { return field.second.is_absent(); });
}

// Builds a Value from the parser's events. Returning false ends the parse.
class ValueBuilder {
public:
    explicit ValueBuilder(StrayBytes strays) : strays_(strays) {}

    bool null() { return add({}); }
    bool boolean(bool flag) { return add(flag); }
    // A double holds whole numbers exactly up to 2^53; larger ones may be rounded.
    bool number_integer(Json::number_integer_t number) { return add(static_cast<double>(number)); }
    bool number_unsigned(Json::number_unsigned_t number) { return add(static_cast<double>(number)); }
    bool number_float(double number, const std::string&) { return add(number); }
    bool string(const std::string& text) { return add(bytes_of(text)); }
    bool binary(const Json::binary_t&) { return false; }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) { return false; }

    bool start_array(std::size_t) { return open(); }
    // The list is off the stack before add runs, and so lands in the container around it.
    bool end_array() { return add(close().elements); }

    bool start_object(std::size_t) { return open(); }
    bool key(const std::string& text) {
        // The empty value holds the place until add fills it with whatever follows the key.
        open_.back().fields.emplace_back(bytes_of(text), Value());
        return true;
    }
    bool end_object() {
        // Taken even when there are none, so that {} becomes an empty record and not a list.
        Value::Record fields = close().fields;
        drop_absent_and_repeated(fields);
        return add(std::move(fields));
    }

    Value take() { return std::move(result_); }

private:
    // A record from its first key on, and a list until then.
    struct Container {
        Value::List elements;
        Value::Record fields;
    };

    std::string bytes_of(const std::string& text) const {
        return strays_ == StrayBytes::keep ? with_stray_bytes(text) : text;
    }

    bool open() {
        open_.emplace_back();
        return open_.size() <= max_depth;
    }

    Container close() {
        Container finished = std::move(open_.back());
        open_.pop_back();
        return finished;
    }

    bool add(Value value) {
        if (open_.empty()) {
            result_ = std::move(value);
        } else if (Container& inner = open_.back(); inner.fields.empty()) {
            inner.elements.push_back(std::move(value));
        } else {
            inner.fields.back().second = std::move(value);
        }
        return true;
    }

    StrayBytes strays_;
    std::vector<Container> open_;
    Value result_;
};

}  // namespace

Value from_json(std::string_view text, StrayBytes strays) {
    // The parser would take a zero byte for the end of the text.
    if (text.empty() || text.find('\0') != std::string_view::npos) return {};
    ValueBuilder builder(strays);
    return Json::sax_parse(text, &builder) ? builder.take() : Value();
}

}  // namespace orvane::engine
