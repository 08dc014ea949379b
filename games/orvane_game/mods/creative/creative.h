// Creative mode: every item in any number, a hand that digs everything, and building at no cost.
#pragma once

#include <string_view>

#include "default/placing.h"
#include "platform/host.h"

namespace orvane::creative {

ModInfo mod_info();

class CreativeInventory : public Mod {
public:
    static constexpr std::string_view mod_name = "creative";

    explicit CreativeInventory(Host&);

    // Makes the page that begins at index `start_i` the player's inventory form.
    void set_creative_formspec(const Player&, int start_i, int pagenum) const;

    // The number of items on offer: 0 until the first server step, when every mod's items are known.
    int creative_inventory_size = 0;

private:
    bool is_creative() const { return default_::is_creative(host_); }
    void create_supply();
    void create_trash();
    void turn_page(const Player&, const FormFields&) const;

    Host& host_;
};

}  // namespace orvane::creative
