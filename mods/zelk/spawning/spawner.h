#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "zelk/spawning/cells.h"

namespace orvane::zelk {

inline constexpr const char* invisible_texture = "invisible.png^[makealpha:128,0,0^[makealpha:128,128,0";

// What all spawners of one spawn entry share.
struct SpawnerType {
    std::shared_ptr<const SpawnData> entry;
    spawning::MobSpawnFunction spawnfunc;
    std::string suffix;
    bool relaxed_y_check = false;  // leaves finding a height, and judging the place, to `spawnfunc`
};

// An entity without a body that keeps spawning its kind nearby. It sleeps between its passes and saves nothing.
class Spawner final : public Entity {
public:
    Spawner(Runtime& zelk_rtd, std::shared_ptr<const SpawnerType> type, bool visible)
        : zelk_rtd_(zelk_rtd), type_(std::move(type)), visible_(visible) {}

    void on_activate(std::string_view) override;
    void on_step(Seconds) override;
    void on_punch(const Punch&) override;

    const std::string& spawner_mob_name() const { return type_->entry->kind.name; }

    // The time that is left until its next pass.
    Seconds spawner_time_passed() const { return next_pass_ - zelk_rtd_.zelk_get_current_time(); }

private:
    void sleep(Seconds);
    bool make_pass();
    bool try_near(NodePos home);

    Runtime& zelk_rtd_;
    std::shared_ptr<const SpawnerType> type_;
    bool visible_;
    Seconds next_pass_ = 0;
};

// The spawners of a kind within `range`, of whichever of its entries.
int zelk_spawner_around(const Runtime&, std::string_view mob_name, Vec3 pos, double range);

namespace spawning {

// The entry must have a `respawndelay`.
void register_spawner_entity(Runtime&, SpawnerType);

}  // namespace spawning
}  // namespace orvane::zelk
