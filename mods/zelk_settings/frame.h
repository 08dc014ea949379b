// What all tabs share. The frame keeps nothing between submissions: an element's name tells which tab drew it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "zelk/runtime.h"

namespace orvane::zelk_settings {

inline constexpr std::string_view formname = "zelk_settings";

// In front of a list entry.
inline constexpr std::string_view red = "#FF0000";
inline constexpr std::string_view green = "#00FF00";

// The single player counts as holding every privilege.
bool is_entitled(const Player&, std::string_view privilege);

// One submission, and the element that caused it. It lasts for the call of a tab's handler.
struct SenderData {
    int tab;                // among the tabs that the player sees, from 1
    std::string_view name;  // the element's own
    std::string_view value;
    const Player& player;
    const FormFields& fields;
    bool is_admin;

    // The name under which an element comes back to this tab. `type` is "btn", "cb", "tl" or "th".
    std::string field_name(std::string_view type, std::string_view own_name) const {
        return str(type, "_", tab, "_", own_name);
    }

    void show(const Form& form) const { player.show_form(formname, form.text()); }
};

class Frame : public Mod {
public:
    struct Tab {
        std::string caption;
        bool admin = false;  // nobody else sees it, and no submission of theirs reaches its handler
        void (*handler)(const Frame&, const SenderData&);
    };

    explicit Frame(zelk::Runtime& runtime) : zelk_rtd(runtime) {}

    void register_tab(Tab tab) { tabs_.push_back(std::move(tab)); }

    // False for a submission of another form.
    bool handle_event(const Player&, std::string_view form_name, const FormFields&) const;

    // What every tab's form begins with.
    Form formspec_header(const SenderData&) const;

    zelk::Runtime& zelk_rtd;

private:
    std::vector<const Tab*> visible_tabs(bool is_admin) const;

    std::vector<Tab> tabs_;
};

}  // namespace orvane::zelk_settings
