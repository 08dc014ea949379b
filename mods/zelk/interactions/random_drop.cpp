/*
 * Lets mobs leave items beside them from time to time. register_ defines one entity type per drop,
 * callback decides on each step whether a drop is due, and drop_beside places the entity, which
 * then looks after its own lifetime as a Pickup. Registration and placing meet only through
 * entity_name, so both must build the name the same way.
 */
#include "zelk/interactions/random_drop.h"

#include "zelk/core/graphics.h"
#include "zelk/core/sound.h"
#include "zelk/environments/position_search.h"

namespace orvane::zelk::random_drop {
namespace {

class Pickup final : public Entity {
public:
    // An item lives for half the delay between drops: with a min_delay of 600 it is gone after 300
    // seconds, before the same mob can drop the next.
    Pickup(const Services& zelk_rtd, const RandomDrop& drop)
        : zelk_rtd_(zelk_rtd), item_(drop.result), random_drop_max_life_(drop.min_delay / 2) {}

    void on_activate(std::string_view staticdata) override {
        object.set_acceleration({0, -9.81, 0});
        // Empty static data marks a new item. Otherwise the saved drop time is restored, so time
        // spent unloaded counts towards its age; text that is no number gives 0, the oldest
        // possible start.
        dropped_ = staticdata.empty() ? zelk_rtd_.zelk_get_current_time() : parse_number(staticdata).value_or(0);
        expire_or_sleep();
    }

    void on_step(Seconds) override { expire_or_sleep(); }

    void on_punch(const Punch& punch) override {
        const Player player = punch.hitter.as_player();
        if (!player) return;
        player.inventory().add_item("main", {item_, 1});
        object.remove();
    }

    std::string get_staticdata() override { return str(dropped_); }

private:
    void expire_or_sleep() {
        const Seconds left = dropped_ + random_drop_max_life_ - zelk_rtd_.zelk_get_current_time();
        if (left < 0) return object.remove();
        // The entity sleeps until its time is up instead of checking on each step. Dropped at 1000
        // with a life of 300 and loaded at 1100, it is next woken after 200 seconds.
        object.set_step_interval(left);
    }

    const Services& zelk_rtd_;
    std::string item_;
    Seconds random_drop_max_life_;
    Seconds dropped_ = 0;
};

std::string entity_name(const RandomDrop& drop) {
    return drop.result + "_ent";
}

GraphicsInfo looks_of(const Runtime& zelk_rtd, const std::string& material) {
    // The key joins mod and item with an underscore, so "mod:egg" is looked up as "mod_egg" and
    // otherwise drawn flat from "mod_egg.png".
    const auto model = zelk_rtd.animalmaterialsdata.find(material);
    if (model != zelk_rtd.animalmaterialsdata.end() && !zelk_rtd.switches.zelk_disable_3d_mode) {
        return graphics::as_model(model->second);
    }
    return {.mode = GraphicsMode::sprite_2d, .look = {.textures = {material + ".png"}}};
}

void drop_beside(const Mob& mob) {
    Runtime& zelk_rtd = mob.zelk_rtd;
    const Vec3 base = mob.getbasepos();
    const auto place = environment::get_suitable_pos_same_level(zelk_rtd, base, 1, mob.body());
    if (!place) return zelk_rtd.dbg_zelk.random_drop.lvl2("ZELK: ", mob.data.name, " finds no place for its drop");
    zelk_rtd.objects.add_entity(*place, entity_name(*mob.data.random_drop));
    sound::play(zelk_rtd, base, mob.data.sound.random_drop);
}

}  // namespace

void register_(Runtime& zelk_rtd, const RandomDrop& drop) {
    const std::size_t colon = drop.result.find(':');
    // A result without a mod prefix, the empty one included, registers no entity.
    if (colon == std::string::npos) return;
    const std::string mod = drop.result.substr(0, colon), item = drop.result.substr(colon + 1);
    zelk_rtd.log(LOGLEVEL_INFO, "ZELK:\tregistering random drop entity: :", entity_name(drop), " item=", item,
                 " basename=", mod);

    const GraphicsInfo looks = looks_of(zelk_rtd, str(mod, "_", item));
    zelk_rtd.registry.register_entity({
        .name = entity_name(drop),
        .physical = true,
        .collisionbox = looks.collisionbox,
        .look = looks.look,
        .create = [&zelk_rtd, drop] { return std::make_unique<Pickup>(zelk_rtd, drop); },
    });
}

// Mobs that are loaded together must not all drop together.
void init_dynamic_data(Mob& mob, Seconds now) {
    constexpr int least_stagger = 5;
    const Seconds min_delay = mob.data.random_drop->min_delay;
    const int stagger =
        min_delay > least_stagger ? mob.zelk_rtd.random.range(least_stagger, static_cast<int>(min_delay)) : 0;
    // The start lies in the future, so the stagger adds to the usual delay: with a min_delay of 60
    // the first drop can come some 65 to 120 seconds after activation. A delay of 5 or less gets
    // no stagger.
    mob.dynamic_data.random_drop = {.ts_last_drop = now + stagger};
}

bool callback(Mob& mob, Seconds now, Seconds) {
    const RandomDrop& drop = *mob.data.random_drop;
    Seconds& ts_last_drop = mob.dynamic_data.random_drop->ts_last_drop;
    // The chance is drawn only once the delay has passed, and then on each step until it succeeds.
    if (!drop.result.empty() && ts_last_drop + drop.min_delay < now && mob.zelk_rtd.random.chance(drop.chance)) {
        // The clock restarts before a place is sought, so a drop that finds none still costs the
        // full delay, which keeps the search from running again on every step.
        ts_last_drop = now;
        drop_beside(mob);
    }
    return true;
}

}  // namespace orvane::zelk::random_drop
