#include "server/mods.h"

#include "animal_big_red/animal_big_red.h"
#include "animal_clownfish/animal_clownfish.h"
#include "animal_cow/animal_cow.h"
#include "animal_creeper/animal_creeper.h"
#include "animal_deer/animal_deer.h"
#include "animal_dm/animal_dm.h"
#include "animal_fish_blue_white/animal_fish_blue_white.h"
#include "animal_gull/animal_gull.h"
#include "animal_rat/animal_rat.h"
#include "animal_sheep/animal_sheep.h"
#include "animal_vombie/animal_vombie.h"
#include "animal_wolf/animal_wolf.h"
#include "animalmaterials/animalmaterials.h"
#include "barn/barn.h"
#include "boats/boats.h"
#include "bucket/bucket.h"
#include "creative/creative.h"
#include "default/default.h"
#include "doors/doors.h"
#include "factions/factions.h"
#include "farming/farming.h"
#include "fire/fire.h"
#include "flowers/flowers.h"
#include "mob_archer/mob_archer.h"
#include "mob_guard/mob_guard.h"
#include "mob_npc/mob_npc.h"
#include "mob_oerkki/mob_oerkki.h"
#include "mob_shark/mob_shark.h"
#include "mob_slime/mob_slime.h"
#include "screwdriver/screwdriver.h"
#include "sethome/sethome.h"
#include "stairs/stairs.h"
#include "tnt/tnt.h"
#include "trap/trap.h"
#include "vessels/vessels.h"
#include "wool/wool.h"
#include "xpanes/xpanes.h"
#include "zelk/zelk.h"
#include "zelk_settings/zelk_settings.h"

namespace orvane::server {

std::vector<ModInfo> shipped_mods() {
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
    };
}

}  // namespace orvane::server
