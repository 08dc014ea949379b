/*
 * Draws the factions tab and carries out what the player submits on it. One FactionsTab serves one
 * submission: handle_factions_tab_input() restores the player's selections and acts on them, then
 * show_factions_tab() stores them again and draws the form with any error message. The id under
 * which they are stored travels in the names of the lists and buttons, which is how the next
 * submission finds them. A selection is a position in the service's current faction list, not a
 * faction's name.
 */
#include "zelk/utils/text.h"
#include "zelk_settings/tabs.h"

namespace orvane::zelk_settings {
namespace {

// Both count from 1, with 0 for no selection. The data store carries them from one drawing to the next.
struct TabData {
    int available_factions_selected = 0;
    int faction_reputation_selected = 0;
};

// Why an action was refused or has failed.
using ErrorMessage = std::optional<std::string>;

bool is_faction_admin(const Player& player) {
    return is_entitled(player, "faction_admin");
}

bool is_inviter(const Player& player) {
    return is_faction_admin(player) || is_entitled(player, "faction_user");
}

// The tab for the length of one submission.
class FactionsTab {
public:
    FactionsTab(const Frame& frame, const SenderData& sender) : frame_(frame), sender_(sender) {}

    // The element's name holds an action and a data_id with a colon between them, so "invite:17"
    // gives "invite" and "17". A name without a colon, such as the tab header's, leaves data_id
    // empty. Where nothing is stored, both selections start at 0.
    ErrorMessage handle_factions_tab_input() {
        const auto pieces = split(sender_.name, ':', EmptyPieces::keep);
        const std::string_view action = pieces[0], data_id = pieces.size() > 1 ? pieces[1] : "";
        const auto stored = frame_.zelk_rtd.data_store.zelk_global_data_get<TabData>(sender_.player, data_id);
        data_ = stored.value_or(TabData{});

        // Creating needs only the typed name, so it comes before the test for stored selections.
        // The actions below work on those selections and are dropped without them; the tab is then
        // just drawn again.
        if (action == "create" && is_faction_admin(sender_.player)) return create();
        if (!stored) return {};
        if (action == "invite" && is_inviter(sender_.player)) return invite();
        if (action == "set_reputation") return set_reputation();
        if (action == "available_factions") select(data_.available_factions_selected, faction_entries().size());
        if (action == "faction_reputation") select(data_.faction_reputation_selected, reputation_rows().size());
        return {};
    }

    void show_factions_tab(const ErrorMessage& errormessage) const {
        // Has to come before the form is built, because named() puts the id into each name it
        // makes. If the id were 17 and the tab 4, the invite button would be called
        // "btn_4_invite:17".
        const auto data_id = frame_.zelk_rtd.data_store.zelk_global_data_store(sender_.player, data_);
        const auto named = [&](std::string_view type, std::string_view action) {
            return sender_.field_name(type, str(action, ":", data_id));
        };

        Form form = frame_.formspec_header(sender_);
        form.label({0.25, 0}, "Available factions:")
            .textlist({0.25, 0.5}, {3.5, 7}, named("tl", "available_factions"), faction_entries(),
                      data_.available_factions_selected);
        if (is_faction_admin(sender_.player)) {
            form.button({0.25, 7.75}, {3.5, 0.5}, named("btn", "delete"), "Delete")
                .field({4.25, 0.75}, {2.5, 0.5}, "te_factionname", "New Faction")
                .button({6.5, 0.5}, {1.5, 0.5}, named("btn", "create"), "Create");
        }
        // The same condition stands before invite() in handle_factions_tab_input(), so the two
        // must change together.
        if (is_inviter(sender_.player)) {
            form.field({4.25, 2}, {2.5, 0.5}, "te_inviteename", "Playername:")
                .button({6.5, 1.75}, {1.5, 0.5}, named("btn", "invite"), "Invite");
        }
        form.label({4, 2.5}, "Base reputation:")
            .textlist({4, 3}, {3.75, 4.5}, named("tl", "faction_reputation"), reputation_rows(),
                      data_.faction_reputation_selected)
            .label({4, 7.75}, "New Baserep:")
            .field({6, 8}, {1.25, 0.5}, "te_baserep", "", selected_reputation())
            .button({7, 7.75}, {1, 0.5}, named("btn", "set_reputation"), "set");
        if (errormessage) form.label({0.25, 8.5}, *errormessage);
        sender_.show(form);
    }

private:
    ErrorMessage create() {
        const auto name = typed("te_factionname");
        // A submission without the field passes silently, while a field left empty is refused with
        // a message.
        if (!name) return {};
        if (name->empty()) return "Refusing to create faction with no name!";
        if (service_.exists(*name)) return str("Faction \"", *name, "\" already exists");
        // From here on each step runs only if the one before it succeeded, and the first failure
        // decides the message.
        if (!service_.add_faction(*name)) return str("Failed to add faction \"", *name, "\"");
        if (!service_.member_add(*name, sender_.player)) return "Unable to add creator to faction!";
        if (!service_.set_admin(*name, sender_.player.name(), true))
            return "Unable to give admin privileges to creator!";
        return {};
    }

    ErrorMessage invite() {
        const auto faction = faction_at(data_.available_factions_selected);
        if (!faction) return "No faction selected to invite to";
        // Passing is_inviter() is not enough: the player must be an admin of this very faction, or
        // the faction must be free.
        if (!service_.is_admin(*faction, sender_.player.name()) && !service_.is_free(*faction)) {
            return str("Not allowed to invite for faction ", *faction);
        }
        const std::string_view invitee = typed("te_inviteename").value_or("");
        if (invitee.empty()) return "You can't invite nobody!";
        service_.member_invite(*faction, invitee);
        return {};
    }

    ErrorMessage set_reputation() {
        // Positions can be compared in place of names because reputation_rows() lists the factions
        // in the same order as faction_entries(), the chosen faction included.
        if (data_.available_factions_selected == data_.faction_reputation_selected) {
            return "Can't set base reputation of faction to itself!";
        }
        const auto faction = faction_at(data_.available_factions_selected);
        const auto other = faction_at(data_.faction_reputation_selected);
        const std::string_view text = typed("te_baserep").value_or("");
        if (!faction || !other || text.empty()) return "Only one faction selected or no value given!";
        const auto value = parse_number(text);
        if (!value || !service_.set_base_reputation(*faction, *other, *value)) return "Failed to set base reputation";
        return {};
    }

    // Leaves the old selection alone on an "INV" event or when entry_of() finds no entry for a
    // list of this length. The length must therefore be that of the list the player clicked in.
    void select(int& selection, std::size_t list_length) const {
        const zelk::TextlistEvent event = zelk::explode_textlist_event(sender_.value);
        if (event.typ != "INV" && event.entry_of(list_length)) selection = *event.index;
    }

    // Gives nullopt for a field that was not submitted, which differs from one submitted empty.
    // The view points into the submission's fields and must not outlive them.
    std::optional<std::string_view> typed(std::string_view field_name) const {
        const auto field = sender_.fields.find(field_name);
        if (field == sender_.fields.end()) return std::nullopt;
        return field->second;
    }

    // Looks the position up in the list as it is now. With three factions, 3 gives names[2], while
    // 0 and 4 give nullopt, so a list that has become shorter is harmless here.
    std::optional<std::string> faction_at(int selection) const {
        const factions::Names names = service_.get_faction_list();
        if (selection < 1 || selection > std::ssize(names)) return std::nullopt;
        return names[selection - 1];
    }

    // The placeholder makes the list one entry long although there is no faction. Clicking it can
    // store position 1, which faction_at() still turns into nullopt.
    std::vector<std::string> faction_entries() const {
        const factions::Names names = service_.get_faction_list();
        if (names.empty()) return {"no factions available"};
        return {names.begin(), names.end()};
    }

    // Empty until a faction is selected in the left list. A reputation of 5 puts green in front of
    // the row, -5 puts red, and 0 no colour.
    std::vector<std::string> reputation_rows() const {
        const auto faction = faction_at(data_.available_factions_selected);
        if (!faction) return {};
        std::vector<std::string> rows;
        for (const std::string& other : service_.get_faction_list()) {
            const double reputation = service_.get_base_reputation(other, *faction);
            rows.push_back(str(reputation > 0 ? green : reputation < 0 ? red : "", "(", reputation, ") ", other));
        }
        return rows;
    }

    // Fills the input field with the value now in force, or leaves it empty unless both selections
    // name a faction.
    std::string selected_reputation() const {
        const auto faction = faction_at(data_.available_factions_selected);
        const auto other = faction_at(data_.faction_reputation_selected);
        return faction && other ? str(service_.get_base_reputation(*other, *faction)) : "";
    }

    const Frame& frame_;
    const SenderData& sender_;
    // Dereferenced as soon as a FactionsTab is made, so the service must exist by then;
    // register_tabs() adds this tab only if factions_available is set. frame_ must stay declared
    // above, since members are initialised in order of declaration.
    factions::Service& service_ = *frame_.zelk_rtd.faction_service;
    TabData data_;
};

}  // namespace

// The input is handled first, as the argument of the drawing call, because it loads the selections
// that the drawing stores and shows.
void handle_factions_tab(const Frame& frame, const SenderData& sender) {
    FactionsTab tab(frame, sender);
    tab.show_factions_tab(tab.handle_factions_tab_input());
}

}  // namespace orvane::zelk_settings
