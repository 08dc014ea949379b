/*
 * Turns positions, objects, item stacks and inventory lists into values, and such values into text
 * for a person. The two halves meet only in the shape of the value: show_stack() and show_lists()
 * read back the fields and the slot order that stack_value() and lists_value() write, so a change
 * to one side needs the same change to the other.
 */
#include "server/console/replies.h"

#include <cmath>

#include "platform/text.h"
#include "server/console/layout.h"

namespace orvane::server {
namespace {

double to_three_decimals(double number) {
    // Scaling can overflow to infinity, so a huge number, like a NaN, comes back unrounded;
    // 2.34567 goes through 2346 to 2.346.
    const double thousandths = std::round(number * 1000);
    return std::isfinite(thousandths) ? thousandths / 1000 : number;
}

}  // namespace

Value position_value(Vec3 pos) {
    return Value::List{pos.x, pos.y, pos.z};
}

Value id_value(Object object) {
    if (object.id() == ObjectId::none) return {};
    return static_cast<double>(object.serial());
}

Value stack_value(const ItemStack& stack) {
    if (stack.empty()) return {};
    return Value::Record{
        {"name", stack.name}, {"count", stack.count}, {"wear", stack.wear}, {"metadata", stack.metadata}};
}

Value lists_value(const engine::ItemLists* lists) {
    Value::Record record;
    if (!lists) return record;
    for (const auto& [name, slots] : *lists) {
        Value::List stacks;
        // An empty stack still takes its place as an absent value, which keeps the slot numbers
        // and the slot count right in show_lists().
        for (const ItemStack& stack : slots) stacks.push_back(stack_value(stack));
        record.emplace_back(name, std::move(stacks));
    }
    return record;
}

std::string show_value(const Value& value) {
    if (const auto flag = value.boolean()) return *flag ? "yes" : "no";
    if (const auto number = value.number()) return str(to_three_decimals(*number));
    if (const Value::List* list = value.list()) {
        std::string text;
        for (const Value& element : *list) text += str(text.empty() ? "" : ",", show_value(element));
        return text;
    }
    return value.text().value_or("-");
}

std::string show_stack(const Value& stack) {
    if (stack.is_absent()) return "nothing";
    std::string text = show_value(stack["name"]);
    if (stack["count"] != 1) text += " ×" + show_value(stack["count"]);
    if (stack["wear"] != 0) text += ", wear " + show_value(stack["wear"]);
    if (stack["metadata"] != "") text += ", metadata " + quote(show_value(stack["metadata"]));
    return text;
}

std::string show_lists(const Value& lists) {
    std::string text;
    // The value must be a record of lists, as both pointers are followed unchecked.
    for (const auto& [name, stacks] : *lists.record()) {
        Table rows;
        std::size_t slots = 0;
        for (const Value& stack : *stacks.list()) {
            ++slots;
            if (!stack.is_absent()) rows.push_back({str(slots), show_stack(stack)});
        }
        text += str(printable(name), ": ", rows.size(), " of ", slots, " in use\n", lay_out(rows, "  "));
    }
    return text;
}

}  // namespace orvane::server
