/*
 * Lets an item stack lie in the world as an entity that falls, stops once it has landed and passes
 * into the inventory of a player who punches it. The stack is read from an item string at
 * activation and written back as one for storage.
 */
#include "engine/objects/dropped_item.h"

#include "platform/host.h"

namespace orvane::engine {
namespace {

constexpr Vec3 gravity{0, -9.81, 0};
constexpr Seconds landing_check_interval = 0.1;

class DroppedItem final : public Entity {
public:
    explicit DroppedItem(const Registry& registry) : registry_(registry) {}

    void on_activate(std::string_view item_string) override {
        stack_ = registry_.normalize(item_string);
        if (stack_.empty()) return object.remove();
        object.set_acceleration(gravity);
        object.set_step_interval(landing_check_interval);
    }

    // There is no friction, so a thrown item has to stop itself.
    void on_step(Seconds) override {
        // Moving zeroes the vertical speed of a body on a floor, so 0 is taken as landed. Clearing
        // the rest lets the body fall asleep.
        if (object.velocity().y == 0) object.set_velocity({});
    }

    void on_punch(const Punch& punch) override {
        if (!punch.hitter.is_player()) return;
        // What add_item gives back stays in the world as the new stack, so a full inventory loses
        // nothing.
        stack_ = punch.hitter.as_player().inventory().add_item("main", stack_);
        if (stack_.empty()) object.remove();
    }

    std::string get_staticdata() override { return stack_.to_string(); }

private:
    const Registry& registry_;
    ItemStack stack_;
};

}  // namespace

EntityDef dropped_item_def(Host& host) {
    return {.name = std::string(dropped_item_name),
            .physical = true,
            .collisionbox = full_node_box * 0.4,
            .groups = {{"immortal", 1}},
            .create = [&host] { return std::make_unique<DroppedItem>(host.registry()); }};
}

}  // namespace orvane::engine
