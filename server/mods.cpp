/*
 * Gathers the descriptions of the shipped mods into one list, which the Server's constructor hands
 * to its engine.
 */
#include "server/mods.h"

#include "available_mods.h"

namespace orvane::server {

// Being listed makes a mod available, not necessarily loaded: some, such as factions, are off
// until --with names them, and --without leaves one out. The list is built afresh at each call and
// belongs to the caller.
std::vector<ModInfo> shipped_mods() {
    // A new mod needs its own entry here. `default_` has its underscore because `default` is a
    // keyword.
    return {
        default_::mod_info(),
        fire::mod_info(),
        flowers::mod_info(),
        vessels::mod_info(),
        wool::mod_info(),
        doors::mod_info(),
        stairs::mod_info(),
        xpanes::mod_info(),
        screwdriver::mod_info(),
        sethome::mod_info(),
        boats::mod_info(),
        bucket::mod_info(),
        creative::mod_info(),
        farming::mod_info(),
        tnt::mod_info(),
        factions::mod_info(),
        zelk::mod_info(),
        animalmaterials::mod_info(),
        animal_rat::mod_info(),
        animal_big_red::mod_info(),
        animal_creeper::mod_info(),
        animal_dm::mod_info(),
        mob_oerkki::mod_info(),
        animal_vombie::mod_info(),
        mob_slime::mod_info(),
        mob_archer::mod_info(),
        mob_guard::mod_info(),
        animal_cow::mod_info(),
        animal_sheep::mod_info(),
        animal_deer::mod_info(),
        animal_wolf::mod_info(),
        animal_clownfish::mod_info(),
        animal_fish_blue_white::mod_info(),
        mob_shark::mod_info(),
        animal_gull::mod_info(),
        barn::mod_info(),
        trap::mod_info(),
        mob_npc::mod_info(),
        zelk_settings::mod_info(),
        llama::mod_info(),
    };
}

}  // namespace orvane::server
