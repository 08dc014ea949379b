/*
 * Plays sounds at a place in the world, either one that is given or, for a mob, one picked from
 * its random sounds.
 */
#include "zelk/core/sound.h"

namespace orvane::zelk::sound {

void play(const Services& zelk_rtd, Vec3 pos, const std::optional<SoundSpec>& spec) {
    if (spec) {
        zelk_rtd.host.play_sound(*spec, pos);
    } else {
        zelk_rtd.dbg_zelk.sound.lvl2("ZELK: no soundspec");
    }
}

void init_dynamic_data(Mob& mob, Seconds now) {
    mob.dynamic_data.sound = SoundData{.random_last = now};
}

bool play_random(Mob& mob, Seconds now, Seconds) {
    // Both dereferences are unchecked: the kind must have a random sound, and init_dynamic_data
    // must have run before.
    const RandomSound& voice = *mob.data.sound.random;
    Seconds& random_last = mob.dynamic_data.sound->random_last;
    Random& random = mob.zelk_rtd.random;
    if (random_last + voice.min_delta < now && !voice.sounds.empty() && random.chance(voice.chance)) {
        mob.zelk_rtd.host.play_sound(random.pick(voice.sounds), mob.position());
        random_last = now;
    }
    return true;
}

}  // namespace orvane::zelk::sound
