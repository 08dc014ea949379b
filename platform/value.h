#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/space.h"

namespace orvane {

// What can be stored: nothing, a switch, a number, a text, a list or a record.
// Reading never fails. Asking for what is not there, or is of another type, gives "absent".
class Value {
public:
    using List = std::vector<Value>;
    using Record = std::vector<std::pair<std::string, Value>>;  // keys are unique and keep their order

    Value() = default;
    template <std::same_as<bool> Bool>
    Value(Bool flag) : data_(flag) {}
    Value(double number) : data_(number) {}
    Value(int number) : data_(static_cast<double>(number)) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(std::string_view text) : data_(std::string(text)) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(List list) : data_(std::move(list)) {}
    Value(Record record) : data_(std::move(record)) {}
    Value(Vec3 pos);  // the record {x, y, z}
    Value(const std::vector<std::string>& texts);

    bool is_absent() const { return data_.index() == 0; }
    std::optional<bool> boolean() const;
    std::optional<double> number() const;
    std::optional<std::string> text() const;
    const List* list() const { return std::get_if<List>(&data_); }
    const Record* record() const { return std::get_if<Record>(&data_); }

    // A record whose x, y and z name a point in the world.
    std::optional<Vec3> position() const;

    // The texts among a list's elements.
    std::vector<std::string> texts() const;

    // A record's field.
    const Value& operator[](std::string_view key) const;

    // Sets a field, or with an absent value removes it. Anything but a record first becomes an empty one.
    void set(std::string_view key, Value value);

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, bool, double, std::string, List, Record> data_;
};

}  // namespace orvane
