/*
 * Gives object tests a running world, entity types to spawn and matchers for positions. The
 * entities are probes that hold a reference to the fixture's hooks, so a hook set in the middle of
 * a test also acts on entities that already exist. A test spawns or launches objects, fills in
 * hooks and steps the world; tearing down empties the hooks before the world goes.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/world_test.h"

namespace orvane::test {

// A world with one player far to the side, and a few entity types whose callbacks a test fills in.
class ObjectsTest : public WorldTest {
protected:
    static constexpr Vec3 gravity{0, -10, 0};
    static constexpr Box walker_box{-0.4, -0.7, -0.4, 0.4, 0.9, 0.4};
    // The top of the ground is at 0.5 and the box reaches 0.7 below the object's position, so the
    // walker stands at 1.2.
    static constexpr double standing = 0.5 + 0.7;  // the height of a walker on flat ground

    struct Probe;
    struct Hooks {
        std::function<void(Probe&)> activate, save, destroy;
        std::function<void(Probe&, Seconds)> step;
        std::function<void(Probe&, const Punch&)> punch;
    };

    struct Probe final : Entity {
        explicit Probe(const Hooks& test_hooks) : hooks(test_hooks) {}
        ~Probe() override { call(hooks.destroy); }

        void on_activate(std::string_view staticdata) override {
            // Stored before the hook runs, so the hook can read the text and also change what is
            // saved later.
            data = staticdata;
            call(hooks.activate);
        }
        void on_step(Seconds dtime) override { call(hooks.step, dtime); }
        void on_punch(const Punch& punch) override { call(hooks.punch, punch); }
        std::string get_staticdata() override {
            // The hook comes first and can still alter the data that is returned.
            call(hooks.save);
            return data;
        }

        void call(const auto& hook, const auto&... arguments) {
            if (hook) hook(*this, arguments...);
        }

        // A reference and not a copy, so the fixture has to outlive its entities.
        const Hooks& hooks;
        std::string data;
    };

    void SetUp() override {
        start({.load = [this](Host& host) { register_content(host.registry()); }});
        join("alice", Vec3{-20, 1, -20});
    }

    void TearDown() override {
        // Hooks often capture locals of a test that has already returned. They must be gone before
        // the world destroys its entities, since each destructor calls one.
        hooks = {};
        WorldTest::TearDown();
    }

    Object launch(std::string_view name, Vec3 pos, Vec3 velocity, Vec3 acceleration = gravity) {
        const Object object = spawn(name, pos);
        // Set after spawn() has returned, so these values win over what an activate hook may have
        // set.
        object.set_velocity(velocity);
        object.set_acceleration(acceleration);
        return object;
    }

    std::vector<Object> near(Vec3 center, double radius) { return host().objects().inside_radius(center, radius); }

    // Compares each axis to within 0.001 and fails on the empty position of a dead object.
    static testing::Matcher<std::optional<Vec3>> is_at(Vec3 expected) {
        const auto close = [](auto axis, double value) {
            return testing::Field(axis, testing::DoubleNear(value, 1e-3));
        };
        return testing::Optional(
            testing::AllOf(close(&Vec3::x, expected.x), close(&Vec3::y, expected.y), close(&Vec3::z, expected.z)));
    }

    Hooks hooks;

private:
    void register_content(Registry& registry) {
        // The ghost and the spirit leave out `physical` and so pass through nodes. The point has
        // an empty box and collides as a single point.
        for (EntityDef def : std::vector<EntityDef>{
                 {.name = "test:ghost", .hp_max = 10},
                 {.name = "test:spirit", .hp_max = 10, .groups = {{"immortal", 1}}},
                 {.name = "test:point", .physical = true, .collisionbox = {}},
                 {.name = "test:walker",
                 .physical = true,
                 .collisionbox = walker_box,
                 .automatic_face_movement_dir = true},
             }) {
            def.create = [this] { return std::make_unique<Probe>(hooks); };
            registry.register_entity(def);
        }
        // A stair: the lower half fills the node, the upper half covers z from 0 to 0.5.
        registry.register_node({.name = "test:stair",
                                .drawtype = DrawType::nodebox,
                                .node_box = {.boxes = {{-0.5, -0.5, -0.5, 0.5, 0, 0.5}, {-0.5, 0, 0, 0.5, 0.5, 0.5}}},
                                .paramtype2 = ParamType2::facedir});
    }
};

}  // namespace orvane::test
