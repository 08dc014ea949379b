/*
 * Animates a short-lived entity that rises at constant speed while on_step walks it through the
 * rows of its sprite sheet, and that removes itself after the last one.
 */
#include "animal_vombie/flame.h"

namespace orvane::animal_vombie {
namespace {

constexpr int levels = 16;         // the rows of its sprite sheet
constexpr double velocity = 1.0;   // upwards
constexpr double leveltime = 2.5;  // tenths of a second that a row lasts at most

class Flame final : public Entity {
public:
    explicit Flame(Random& random) : random_(random) {}

    void on_activate(std::string_view) override {
        object.set_sprite_row(level_);
        object.set_velocity({0, velocity, 0});
    }

    void on_step(Seconds dtime) override {
        leveldtime_ += dtime;
        // The limit is drawn anew at each step, so rows last unevenly; a fraction of 0.4 makes it
        // 1.0, that is 0.1 seconds.
        if (leveldtime_ * 10 <= random_.fraction() * leveltime) return;
        leveldtime_ = 0;
        // Rows run from 0 to 15, so reaching 16 ends the flame before a missing row is set.
        if (++level_ == levels) return object.remove();
        object.set_sprite_row(level_);
    }

private:
    Random& random_;
    int level_ = 0;
    Seconds leveldtime_ = 0;
};

}  // namespace

void register_flame(Host& host) {
    host.registry().register_entity({
        .name = std::string(vombie_flame),
        .collisionbox = {},
        .look = {.textures = {"animal_vombie_flames.png"}, .spritediv = {1, levels}},
        .create = [&random = host.random()] { return std::make_unique<Flame>(random); },
    });
}

}  // namespace orvane::animal_vombie
