#include "server/mods.h"

#include "default/default.h"
#include "fire/fire.h"
#include "flowers/flowers.h"
#include "vessels/vessels.h"
#include "wool/wool.h"
#include "zelk/zelk.h"

namespace orvane::server {

std::vector<ModInfo> shipped_mods() {
    return {
        default_::mod_info(), fire::mod_info(), flowers::mod_info(),
        vessels::mod_info(),  wool::mod_info(), zelk::mod_info(),
    };
}

}  // namespace orvane::server
