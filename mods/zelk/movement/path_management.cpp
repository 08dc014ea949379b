// The path management form. It keeps no state: the selected path travels in the names of its elements.
#include "zelk/movement/path.h"

namespace orvane::zelk::zelk_path {
namespace {

// `path` is the path that the elements' names carry. `selected_path` is filled only by a click in
// the list of paths, and show() then lets it replace `path`.
struct MenuData {
    std::string buttonid;
    std::optional<PathName> path;
    TextlistEvent selected_path;
};

std::string dump_menu(const MenuData& data) {
    const auto& index = data.selected_path.index;
    return str("{buttonid = ", dump(data.buttonid), ", pathname = ", data.path ? dump(data.path->pathname) : dump({}),
               ", ownername = ", data.path ? dump(data.path->ownername) : dump({}),
               ", selected_path = ", index ? str(*index) : dump({}), "}");
}

// With a path the name reads "lock_path:home:anna:", and without one "tl_paths:::". The path name
// is encoded because a colon in it would shift the owner to another piece.
std::string make_button_name(std::string_view buttonid, const MenuData& data) {
    const PathName path = data.path.value_or(PathName{});
    return str(buttonid, ":", encode_name(path.pathname), ":", path.ownername, ":");
}

// Absent for a field that is no element of this form, such as the one that reports its closing.
std::optional<MenuData> parse_button_name(std::string_view field) {
    // Empty pieces must be kept: "tl_paths:::" would otherwise shrink to a single piece and be
    // taken for a foreign field, so that nothing could be selected while no path is.
    const auto parts = split(field, ':', EmptyPieces::keep);
    if (parts.size() < 3) return std::nullopt;
    MenuData data{.buttonid = std::string(parts[0])};
    if (!parts[1].empty()) data.path = {.ownername = std::string(parts[2]), .pathname = decode_name(parts[1])};
    return data;
}

// Needs data.path to be set, with `path` the stored entry of that name. Every button's name
// carries the path, so a press says by itself what to act on. The form offers deletion only while
// the path is unlocked.
void add_details(Form& form, const MenuData& data, const PathStore::Path& path) {
    const auto button = [&](Form::Point at, double width, std::string_view id, std::string_view caption) {
        form.button(at, {width, 0.5}, make_button_name(id, data), caption);
    };
    form.label({7, 1}, data.path->pathname).label({9, 1}, data.path->ownername);
    if (path.locked) {
        button({11.25, 1.125}, 1.25, "unlock_path", "unlock");
    } else {
        button({11.25, 1.125}, 1.25, "lock_path", "lock");
        button({6, 9.5}, 2, "delete_path", "delete");
    }
    button({8.5, 9.5}, 2, "show_points", "show points");
    button({10.5, 9.5}, 2, "unused", "unused");

    std::vector<std::string> points;
    for (const Vec3 point : *path.points) {
        // The number is taken before the point is appended, so the first point gets 1.
        points.push_back(zelk_fixed_size_string(str(points.size() + 1, ": "), 5) + printpos(point));
    }
    form.textlist({6, 2.15}, {6.25, 7}, make_button_name("tl_path_points", data), points);
}

// A path in `data` must exist in the store, because it is looked up below and dereferenced without
// a test. The callers see to it: a path that fails may_manage is dropped, a deleted one is reset,
// and a selected one comes from the list just fetched.
void show(Runtime& zelk_rtd, const Player& player, MenuData data) {
    const bool isadmin = zelk_rtd.is_administrator(player);
    const std::vector<PathName> paths = zelk_rtd.path_data.get_pathlist(player.name(), isadmin);
    zelk_rtd.zelk_print("data: ", dump_menu(data));
    // The index refers to the rows of the list, which are built below from the same `paths` in the
    // same order. A selection has to be resolved before any element is named, as the names carry
    // the path.
    if (const auto entry = data.selected_path.entry_of(paths.size())) data.path = paths[*entry];
    zelk_rtd.zelk_print("data2: ", dump_menu(data));

    Form form;
    form.size(13, 10).label({0, -0.125}, "Zelk path management").label({0, 1}, "Pathname");
    if (isadmin) form.label({3, 1}, "Owner");
    form.label({6, 1.5}, "Points");
    std::vector<std::string> entries;
    for (const PathName& path : paths) entries.push_back(str(path.pathname, " (", path.ownername, ")"));
    form.textlist({0, 1.5}, {5.25, 8.5}, make_button_name("tl_paths", data), entries);
    if (data.path) add_details(form, data, *zelk_rtd.path_data.find(data.path->ownername, data.path->pathname));
    player.show_form(management_form, form.text());
}

// The store is asked first because the form may name a path that has been deleted since it was
// shown.
bool may_manage(const Runtime& zelk_rtd, const Player& player, const PathName& path) {
    return zelk_rtd.path_data.find(path.ownername, path.pathname) &&
           (path.ownername == player.player_name() || zelk_rtd.is_administrator(player));
}

// Needs data.path to be set and present in the store, as may_manage has established. Ids without a
// branch, such as those of the two lists, change nothing.
void act_on_path(Runtime& zelk_rtd, MenuData& data) {
    PathStore& store = zelk_rtd.path_data;
    const PathName path = *data.path;
    if (data.buttonid == "lock_path" || data.buttonid == "unlock_path") {
        store.set_locked(path, data.buttonid == "lock_path");
    } else if (data.buttonid == "show_points") {
        mark_points(zelk_rtd, *store.getpoints(path.ownername, path.pathname));
    } else if (data.buttonid == "delete_path") {
        zelk_rtd.dbg_zelk.path.lvl1("ZELK: deleting path ", path.pathname, " of ", path.ownername);
        store.erase(path);
        // Without this, show() would look up the deleted path and dereference null.
        data.path.reset();
    }
}

}  // namespace

void show_manage_menu(Runtime& zelk_rtd, const Player& player) {
    show(zelk_rtd, player, {});
}

// For each element of the form the order is fixed: drop a path that the player may not manage, act
// on what is left, read the selection, then show the form again so that it reflects the change.
void answer_manage_menu(Runtime& zelk_rtd, const Player& player, const FormFields& fields) {
    for (const auto& [field, value] : fields) {
        auto data = parse_button_name(field);
        // Closing the form also reports a field. Skipping it keeps the form from opening again at
        // once.
        if (!data) continue;
        if (data->path && !may_manage(zelk_rtd, player, *data->path)) data->path.reset();
        if (data->path) act_on_path(zelk_rtd, *data);
        if (data->buttonid == "tl_paths") data->selected_path = explode_textlist_event(value);
        zelk_rtd.zelk_print("ZELK: Got button click with id: ", data->buttonid);
        show(zelk_rtd, player, std::move(*data));
    }
}

}  // namespace orvane::zelk::zelk_path
