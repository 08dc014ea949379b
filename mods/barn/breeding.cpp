/*
 * Decides one breeding try and spawns the young one. A known time and a random draw come before
 * the search for two parents near the barn, so an unlucky try costs no search.
 */
#include "barn/breeding.h"

#include "zelk/core/activation.h"

namespace orvane::barn {
namespace {

constexpr double reach = 2;
constexpr Seconds rest = 30;
constexpr double chance_gained_per_second = 0.0001;

// Where the young one of the first pair in reach would be born.
std::optional<Vec3> birthplace(Objects& objects, const BreedPair& pair, Vec3 barn_pos) {
    const zelk::Mob *first = nullptr, *second = nullptr;
    for (const Object object : objects.inside_radius(barn_pos, reach)) {
        const auto* mob = object.entity<zelk::Mob>();
        if (!mob || mob->removed) continue;
        // Once `first` is set, another mob of that kind falls through to the second test, so two
        // sheep fill both places and one sheep cannot pair with itself.
        if (!first && mob->kind.name == pair.parent_1) {
            first = mob;
        } else if (mob->kind.name == pair.parent_2) {
            second = mob;
        }
        if (first && second) return ((first->position() + second->position()) * 0.5).with_y(second->position().y);
    }
    return std::nullopt;
}

}  // namespace

bool breed(Host& host, const BreedPair& pair, Vec3 barn_pos, std::int64_t last_breed_time, std::int64_t now) {
    if (last_breed_time <= 0) return false;
    // After 1030 seconds 1000 of them count, which gives this try a chance of 0.1.
    const Seconds waited = static_cast<Seconds>(now - last_breed_time) - rest;
    if (!host.random().chance(chance_gained_per_second * waited)) return false;
    const auto pos = birthplace(host.objects(), pair, barn_pos);
    if (!pos) return false;

    auto* young = host.objects().add_entity(*pos, host.random().pick(pair.children)).entity<zelk::Mob>();
    if (!young || young->removed) return false;
    zelk::record_placement(*young, {.player_spawned = true});  // which spares it when its kind is thinned out
    return true;
}

}  // namespace orvane::barn
