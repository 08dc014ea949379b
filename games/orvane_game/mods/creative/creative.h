// Creative mode: every item in any number, a hand that digs everything, and building at no cost.
#pragma once

#include <string_view>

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
    bool is_creative() const { return host_.setting_is_true("creative_mode"); }
    void create_supply();
    void create_trash();
    void turn_page(const Player&, const FormFields&) const;

    Host& host_;
};

}  // namespace orvane::creative
