/*
 * Builds, reads and edits a tree of stored data held in one variant. Readers hand out copies, or
 * nullopt on a type mismatch, and a missing field reads as an absent Value, so lookups chain
 * without checks. Both operator[] and set() find a field by a linear search from the front.
 */
#include "platform/value.h"

#include <algorithm>

namespace orvane {
namespace {

template <typename T>
std::optional<T> copy_of(const T* found) {
    return found ? std::optional<T>(*found) : std::nullopt;
}

auto find_field(auto& fields, std::string_view key) {
    return std::ranges::find_if(fields, [key](const auto& field) { return field.first == key; });
}

}  // namespace

Value::Value(Vec3 pos) : data_(Record{{"x", pos.x}, {"y", pos.y}, {"z", pos.z}}) {}

Value::Value(const std::vector<std::string>& texts) : data_(List(texts.begin(), texts.end())) {}

std::optional<bool> Value::boolean() const {
    return copy_of(std::get_if<bool>(&data_));
}

std::optional<double> Value::number() const {
    return copy_of(std::get_if<double>(&data_));
}

std::optional<std::string> Value::text() const {
    return copy_of(std::get_if<std::string>(&data_));
}

// A value that is no record fails here too, since its fields read as absent.
std::optional<Vec3> Value::position() const {
    const auto x = (*this)["x"].number(), y = (*this)["y"].number(), z = (*this)["z"].number();
    if (!x || !y || !z || !in_world(Vec3{*x, *y, *z})) return std::nullopt;
    return Vec3{*x, *y, *z};
}

std::vector<std::string> Value::texts() const {
    std::vector<std::string> found;
    if (const List* elements = list()) {
        for (const Value& element : *elements) {
            if (auto element_text = element.text()) found.push_back(std::move(*element_text));
        }
    }
    return found;
}

const Value& Value::operator[](std::string_view key) const {
    // One shared absent value outlives the call, so the returned reference stays valid and
    // value["a"]["b"] works even without "a".
    static const Value absent;
    const Record* fields = record();
    if (!fields) return absent;
    const auto field = find_field(*fields, key);
    return field == fields->end() ? absent : field->second;
}

void Value::set(std::string_view key, Value value) {
    // Happens even when the new value is absent: removing a field from the number 5 leaves an
    // empty record.
    if (!record()) data_ = Record{};
    Record& fields = std::get<Record>(data_);
    const auto field = find_field(fields, key);
    if (value.is_absent()) {
        if (field != fields.end()) fields.erase(field);
    } else if (field == fields.end()) {
        // A new field goes last, while replacing one keeps its place.
        fields.emplace_back(key, std::move(value));
    } else {
        field->second = std::move(value);
    }
}

}  // namespace orvane
