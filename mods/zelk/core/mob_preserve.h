#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zelk/utils/services.h"

namespace orvane::zelk {

class Mob;

// A player's mob that is lost for a technical reason, rather than in play, is stashed for its owner to take back.
class MobPreserve {
public:
    explicit MobPreserve(Services& zelk_rtd) : zelk_rtd_(zelk_rtd) {}

    // Loads the list, and registers the chat command and the form.
    void init();

    void handle_remove(const Mob&, std::optional<std::string_view> reason);

    // Shows the first page of the list.
    void handle_command(const Player&) const;

private:
    static constexpr int entrys_per_page = 10;

    struct Entry {
        std::string modname, name, owner;
        std::optional<std::string> reason;

        std::string item() const { return modname + ":" + name; }
    };

    void load();
    void save();
    std::vector<std::size_t> visible_to(const Player&) const;
    std::string get_formspec(const Player&, int page) const;
    bool button_callback(const Player&, std::string_view form_name, const FormFields&);
    void retake_mob(const Player&, int number, int list_length);

    Services& zelk_rtd_;
    std::vector<Entry> current_preserve_list_;
};

}  // namespace orvane::zelk
