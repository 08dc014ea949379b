#include "server/mods.h"

#include "default/default.h"

namespace orvane::server {

std::vector<ModInfo> shipped_mods() {
    return {
        default_::mod_info(),
    };
}

}  // namespace orvane::server
