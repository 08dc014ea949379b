/*
 * Defines the projectiles: two balls that share one flight and differ in the harm they do, and an
 * arrow with a flight of its own. A step reads the position, deals with the objects within reach
 * that can_strike lets through, and then looks at the node the projectile is in. An impact harms
 * the surroundings or leaves an item, and the entity is removed. The registration at the end gives
 * each class an entity name and a factory that builds it from the shared runtime.
 */
#include "zelk/interactions/weapons.h"

#include <algorithm>

#include "zelk/core/lifebar.h"
#include "zelk/interactions/area_damage.h"

namespace orvane::zelk {
namespace {

constexpr const char* arrow_box_name = "zelk:arrow_box";
constexpr const char* arrow_item_name = "zelk:arrow";

// Every projectile passes its owner, lifebars and its own sort.
bool can_strike(const Projectile& projectile, Object other) {
    // The sort is told by entity name: two fireballs pass through each other, but a fireball can
    // strike an arrow.
    const std::string_view name = other.entity_name();
    return other != projectile.owner && !other.is_removed() && name != zelk_lifebar::entity_name &&
           name != projectile.object.entity_name();
}

// Flies until it meets an object or a node, or burns out.
class Ball : public Projectile {
public:
    Ball(const Runtime& zelk_rtd, double launch_speed, double fall)
        : Projectile(launch_speed, fall), zelk_rtd_(zelk_rtd), created_(zelk_rtd.zelk_get_current_time()) {}

    void on_step(Seconds) final {
        const Vec3 pos = *object.position();
        // The hit is settled before any harm is done, because both kinds of ball choose their
        // damage by it.
        const bool hit = std::ranges::any_of(zelk_rtd_.objects.inside_radius(pos, reach),
                                             [this](Object other) { return can_strike(*this, other); });
        harm_objects(pos, hit);
        // Anything but air ends the flight, so water stops a ball just as stone does. Striking an
        // object ends it too, and then the nodes around are harmed even if the ball is still in
        // the air.
        if (hit || zelk_rtd_.map.content(to_node(pos)) != ContentId::air) {
            harm_nodes(pos);
            object.remove();
        }
        // A ball created at time 100 burns out in its first step after 130, without harming any
        // nodes on that account.
        if (created_ + lifetime < zelk_rtd_.zelk_get_current_time()) object.remove();
    }

protected:
    virtual void harm_objects(Vec3 pos, bool hit) const = 0;  // in every step
    virtual void harm_nodes(Vec3 pos) const = 0;              // where it ends

    const Runtime& zelk_rtd_;

private:
    static constexpr double reach = 1;
    static constexpr Seconds lifetime = 30;

    const Seconds created_;
};

class Fireball final : public Ball {
public:
    explicit Fireball(const Runtime& zelk_rtd) : Ball(zelk_rtd, 3, -0.01) {}

private:
    static constexpr double damage_range = 4;
    static constexpr double damage_outer = 4, damage_inner = 8;  // despite the names, "outer" has the smaller radius

    // Does nothing in free flight. On a hit it deals 4 with a range of 4 / 4 = 1, and then 8 with
    // a range of 4 / 2 = 2. The owner is handed over with both calls.
    void harm_objects(Vec3 pos, bool hit) const override {
        if (!hit) return;
        zelk_do_area_damage(zelk_rtd_, pos, owner, damage_outer, damage_range / 4);
        zelk_do_area_damage(zelk_rtd_, pos, owner, damage_inner, damage_range / 2);
    }

    void harm_nodes(Vec3 pos) const override { surfacefire(pos, damage_range); }

    void surfacefire(Vec3 pos, double range) const {
        if (!zelk_rtd_.fire_enabled) {
            return zelk_rtd_.log(LOGLEVEL_ERROR, "ZELK: A fireball without fire mod?\?!? You're kidding!!");
        }
        Map& map = zelk_rtd_.map;
        const ContentId flame = zelk_rtd_.registry.content_id(flame_name);
        // The range of 4 is halved, so 2 is passed on. A node catches fire on top if it is neither
        // air nor flame and has air above it; leaving out flame keeps the fires set in this loop
        // from being stacked on one another.
        for_nodes_around(pos, range / 2, [&](NodePos node) {
            const ContentId ground = map.content(node);
            if (ground != ContentId::air && ground != flame && map.content(node.above()) == ContentId::air) {
                map.set_node(node.above(), {flame});
            }
        });
    }
};

class Plasmaball final : public Ball {
public:
    explicit Plasmaball(const Runtime& zelk_rtd) : Ball(zelk_rtd, 4, -0.001) {}

private:
    static constexpr double damage_range = 2;
    static constexpr double damage = 4, damage_pass = 2;

    // Harms in passing as well: every step deals 2 with a range of 2. A hit adds 4 with a range of
    // 2 / 4 = 0.5 and 4 with a range of 2 / 2 = 1.
    void harm_objects(Vec3 pos, bool hit) const override {
        zelk_do_area_damage(zelk_rtd_, pos, owner, damage_pass, damage_range);
        if (!hit) return;
        zelk_do_area_damage(zelk_rtd_, pos, owner, damage, damage_range / 4);
        zelk_do_area_damage(zelk_rtd_, pos, owner, damage, damage_range / 2);
    }

    void harm_nodes(Vec3 pos) const override {
        // Names stone and cobble as the nodes concerned, where a bomb passes an empty set.
        zelk_do_node_damage(zelk_rtd_, pos, zelk_rtd_.registry.node_set({"default:stone", "default:cobble"}), 1, 0.5);
    }
};

// Punches all that it comes near, or leaves an item where it lands.
class Arrow final : public Projectile {
public:
    explicit Arrow(const Runtime& zelk_rtd) : Projectile(6, 9.81), zelk_rtd_(zelk_rtd) {}

    void on_step(Seconds dtime) override {
        const Vec3 pos = *object.position();
        timer_ += dtime;
        // The timer adds up the step lengths, so with steps of 0.15 s the arrow is still harmless
        // in the first and strikes from the second, at 0.3 s.
        if (timer_ > arming_time) strike_around(pos);
        // The item is laid at the position of the step before, since the present one is inside a
        // node. In the first step there is no such position yet, so the arrow can't land then.
        if (lastpos_ && zelk_rtd_.map.content(to_node(pos)) != ContentId::air) {
            zelk_rtd_.objects.add_item(*lastpos_, arrow_item_name);
            object.remove();
        }
        lastpos_ = pos;
    }

private:
    static constexpr Seconds arming_time = 0.2;
    static constexpr double reach = 2;

    void strike_around(Vec3 pos) const {
        for (const Object other : zelk_rtd_.objects.inside_radius(pos, reach)) {
            // Dropped items are passed over here and not in can_strike, so they still count as a
            // hit for a ball.
            if (!can_strike(*this, other) || other.entity_name() == dropped_item_name) continue;
            other.punch({.hitter = object, .tool = {.damage_groups = {{"fleshy", 3}, {"daemon", 1.5}}}});
            object.remove();
        }
    }

    const Runtime& zelk_rtd_;
    Seconds timer_ = 0;
    std::optional<Vec3> lastpos_;
};

// The factory keeps a reference to the runtime, which must therefore outlive the registration and
// every projectile made through it.
template <typename Kind>
void register_projectile(Runtime& zelk_rtd, std::string name, Appearance look) {
    zelk_rtd.registry.register_entity({
        .name = std::move(name),
        .collisionbox = {},
        .look = std::move(look),
        .create = [&zelk_rtd] { return std::make_unique<Kind>(zelk_rtd); },
    });
}

std::vector<Box> arrow_shape() {
    std::vector<Box> boxes{
        // The shaft.
        {-6.5, -1.5, -1.5, 6.5, 1.5, 1.5},
        // The tip.
        {-4.5, 2.5, 2.5, -3.5, -2.5, -2.5},
        {-8.5, 0.5, 0.5, -6.5, -0.5, -0.5},
        // The feathers.
        {6.5, 1.5, 1.5, 7.5, 2.5, 2.5},
        {7.5, -2.5, 2.5, 6.5, -1.5, 1.5},
        {7.5, 2.5, -2.5, 6.5, 1.5, -1.5},
        {6.5, -1.5, -1.5, 7.5, -2.5, -2.5},
        {7.5, 2.5, 2.5, 8.5, 3.5, 3.5},
        {8.5, -3.5, 3.5, 7.5, -2.5, 2.5},
        {8.5, 3.5, -3.5, 7.5, 2.5, -2.5},
        {7.5, -2.5, -2.5, 8.5, -3.5, -3.5},
    };
    // The boxes are drawn in seventeenths of a node: the shape runs from -8.5 to 8.5 along x,
    // which becomes -0.5 to 0.5, just one node long.
    for (Box& box : boxes) box = box * (1.0 / 17);
    return boxes;
}

void register_arrow_items(Runtime& zelk_rtd) {
    zelk_rtd.registry.register_node({
        .name = arrow_box_name,
        .drawtype = DrawType::nodebox,
        .tiles = {"zelk_arrow.png", "zelk_arrow.png", "zelk_arrow_back.png", "zelk_arrow_front.png", "zelk_arrow_2.png",
                  "zelk_arrow.png"},
        .node_box = {.boxes = arrow_shape()},
        .groups = {{"not_in_creative_inventory", 1}},
    });
    // Ties the item name that a landed arrow drops to the arrow of the throwing mod.
    if (zelk_rtd.host.is_installed("throwing")) {
        zelk_rtd.zelk_print("throwing mod found2!");
        zelk_rtd.registry.register_alias(arrow_item_name, "throwing:arrow");
    }
}

}  // namespace

// The arrow's look shows the box node that the first call registers, as a wielded item, while the
// balls bring textures of their own.
void zelk_init_weapons(Runtime& zelk_rtd) {
    register_arrow_items(zelk_rtd);
    register_projectile<Fireball>(zelk_rtd, ZELK_FIREBALL_ENTITY, {.textures = {"animals_fireball.png"}});
    register_projectile<Plasmaball>(zelk_rtd, ZELK_PLASMABALL_ENTITY, {.textures = {"animals_plasmaball.png"}});
    register_projectile<Arrow>(zelk_rtd, ZELK_ARROW_ENTITY,
                               {.visual = "wielditem", .textures = {arrow_box_name}, .visual_size = {0.1, 0.1, 1}});
}

}  // namespace orvane::zelk
