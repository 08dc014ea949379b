/*
 * Lets a player lay a path point by point, and routes the answers of the three path forms. Placing
 * the marker tool spawns a marker and opens a form, whose answer stores the point through
 * path_data. While that form is open the point waits in the data store under a handle, since the
 * elements' names carry only the handle and a path name. encode_name and decode_name keep a path
 * name in one piece between the colons on which the answers split.
 */
#include "zelk/movement/path.h"

#include <algorithm>
#include <charconv>

#include "zelk/spawning/lifecycle.h"

namespace orvane::zelk::zelk_path {
namespace {

constexpr std::string_view marker_entity = "zelk:path_marker_entity";
constexpr std::string_view add_point_form = "zelk:path:path_name_menu";

class Marker final : public Entity {
public:
    void on_step(Seconds dtime) override {
        constexpr Seconds lifetime = 30;
        // The first step that brings the sum above 30 removes the marker, so exactly 30 seconds is
        // still within its life.
        if ((age_ += dtime) > lifetime) object.remove();
    }

private:
    Seconds age_ = 0;
};

struct NewPoint {
    Vec3 pos;
};

// With handle 7 a stored path's button is named "zelkpath:existing:7:home", and the one for a
// typed name "zelkpath:addnew:7". The answer reads the handle from the third piece and the path
// from the fourth, if there is one.
void show_add_point_menu(Runtime& zelk_rtd, const Player& player, Vec3 point) {
    const auto handle = zelk_rtd.data_store.zelk_global_data_store(player, NewPoint{point});
    Form content;
    const double y = add_path_buttons(content, str("zelkpath:existing:", handle, ":"),
                                      zelk_rtd.path_data.get_editable_path_names(player.name()));
    content.label({0, y}, std::string(29, '-'))
        .field({0.25, y + 1}, {4.5, 0.5}, "new_path_name")
        .button_exit({1.5, y + 1.5}, {1.5, 0.5}, str("zelkpath:addnew:", handle), "new path");
    player.show_form(add_point_form, Form().size(4.5, y + 2).raw(content.text()).text());
}

void answer_add_point_menu(Runtime& zelk_rtd, const Player& player, const FormFields& fields) {
    // The typed name is a field of its own, so it is looked up ahead of the loop and the order of
    // the fields does not matter.
    const auto typed = fields.find("new_path_name");
    for (const auto& [field, value] : fields) {
        const auto parts = split(field, ':');
        if (parts.size() < 3 || parts[0] != "zelkpath") continue;
        const auto point = zelk_rtd.data_store.zelk_global_data_get<NewPoint>(player, parts[2]);
        std::string name = parts.size() > 3 ? decode_name(parts[3]) : "";
        if (parts[1] == "addnew") name = typed == fields.end() ? "" : typed->second;
        // An empty name must not reach the store: the management form takes an empty name in an
        // element to mean that no path is selected.
        if (point && !name.empty()) zelk_rtd.path_data.add_point({player.name(), name}, point->pos);
    }
}

void handle_path_marker_place(Runtime& zelk_rtd, ItemStack&, const Player& placer, const PointedThing& pointed) {
    if (!pointed.is_node()) return;
    const Vec3 point = pointed.above.center();
    if (spawning::spawn_and_check(zelk_rtd, marker_entity, point, "path_marker_click") && placer) {
        show_add_point_menu(zelk_rtd, placer, point);
    }
}

bool button_handler(Runtime& zelk_rtd, const Player& player, std::string_view form_name, const FormFields& fields) {
    if (form_name == add_point_form) {
        answer_add_point_menu(zelk_rtd, player, fields);
    } else if (form_name == patrol_form) {
        answer_patrol_menu(zelk_rtd, player, fields);
    } else if (form_name == management_form) {
        answer_manage_menu(zelk_rtd, player, fields);
    } else {
        return false;
    }
    return true;
}

}  // namespace

void init(Runtime& zelk_rtd) {
    zelk_rtd.path_data.load();
    zelk_rtd.registry.register_entity({
        .name = std::string(marker_entity),
        .collisionbox = {-0.5, -0.5, -0.5, 0.5, 1.5, 0.5},
        .look = {.visual = "mesh",
                 .mesh = "zelk_path_marker.b3d",
                 .textures = {"zelk_path_marker.png"},
                 .automatic_rotate = 2},
        .create = [] { return std::make_unique<Marker>(); },
    });
    // std::bind_front copies what it binds, so std::ref is needed here and below for the handlers
    // to work on the one runtime. It has to outlive them.
    zelk_rtd.registry.register_craftitem({
        .name = "zelk:path_marker",
        .description = "Path marker tool",
        .inventory_image = "zelk_path_marker_item.png",
        .on_place = std::bind_front(handle_path_marker_place, std::ref(zelk_rtd)),
    });
    zelk_rtd.host.events().on_receive_fields(std::bind_front(button_handler, std::ref(zelk_rtd)));
    zelk_rtd.registry.register_chatcommand({
        .name = "zelk_manage_paths",
        .description = "Manage paths for zelk",
        .privs = {"zelkw_admin"},
        .func = [&zelk_rtd](const Player& caller, std::string_view) { show_manage_menu(zelk_rtd, caller); },
    });
}

void mark_points(Runtime& zelk_rtd, std::span<const Vec3> points) {
    for (const Vec3 point : points) {
        // Showing a path again while its markers stand adds none and does not renew their time.
        const auto markers =
            std::ranges::count(zelk_rtd.objects.inside_radius(point, 0.5), marker_entity, &Object::entity_name);
        if (markers == 0 && zelk_rtd.map.content(to_node(point)) != ContentId::ignore) {
            spawning::spawn_and_check(zelk_rtd, marker_entity, point, "mark_path");
        }
    }
}

// Buttons start at 0.25 and are 0.75 apart: two paths sit at 0.25 and 1.0, and 1.75 is returned,
// which is 0.25 below the last button's lower edge.
double add_path_buttons(Form& form, std::string_view prefix, std::span<const std::string> pathnames) {
    double y = 0.25;
    for (const std::string& name : pathnames) {
        form.button_exit({0, y}, {4.5, 0.5}, str(prefix, encode_name(name)), name);
        y += 0.75;
    }
    return y;
}

std::string encode_name(std::string_view name) {
    constexpr std::string_view reserved = "%:\\[];,$", hex_digits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : name) {
        // A colon, code 58, becomes "%3A": 58 / 16 is 3 and 58 % 16 is 10. The percent sign is
        // reserved too, or a name that holds "%3A" itself would come back changed. Reserved
        // characters must stay ASCII, since a negative char would index outside the digits.
        encoded +=
            reserved.find(c) == std::string_view::npos ? str(c) : str('%', hex_digits[c / 16], hex_digits[c % 16]);
    }
    return encoded;
}

std::string decode_name(std::string_view encoded) {
    std::string name;
    while (!encoded.empty()) {
        const std::string_view digits = encoded.substr(1, 2);
        unsigned char code = 0;
        // An escape needs two hex digits after the percent sign. A "%" at the end, or one followed
        // by "4z", is kept as a plain character and only that one character is consumed.
        const bool is_escape =
            encoded.front() == '%' &&
            std::from_chars(digits.data(), digits.data() + digits.size(), code, 16).ptr - digits.data() == 2;
        name += is_escape ? static_cast<char>(code) : encoded.front();
        encoded.remove_prefix(is_escape ? 3 : 1);
    }
    return name;
}

}  // namespace orvane::zelk::zelk_path
