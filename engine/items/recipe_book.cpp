/*
 * Sorts recipes by type as they are added and matches given items against them. Grid recipes and
 * the grid itself are both reduced to lists of their filled cells, so a match compares two lists
 * of equal length. craft(), cook() and burn() choose through best_match(), and a grid that no
 * recipe fits is tried as a tool repair. Results are new stacks; the caller's input is left as it
 * is.
 */
#include "engine/items/recipe_book.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/items/content_registry.h"

namespace orvane::engine {
namespace {

// Searches from the newest recipe back, so the first match without groups can be returned at once,
// while the first with groups is only kept until the search ends. The pointer leads into the
// vector, so it must not be kept while recipes are added.
template <typename Entry>
const Entry* best_match(const std::vector<Entry>& recipes, auto matches, auto uses_groups) {
    const Entry* by_group = nullptr;
    for (auto recipe = recipes.rbegin(); recipe != recipes.rend(); ++recipe) {
        if (!matches(*recipe)) continue;
        if (!uses_groups(*recipe)) return &*recipe;
        if (!by_group) by_group = &*recipe;
    }
    return by_group;
}

ItemStack one_less(ItemStack stack) {
    stack.take();
    return stack;
}

}  // namespace

void RecipeBook::add(Recipe recipe) {
    if (const auto* shaped = std::get_if<ShapedRecipe>(&recipe)) {
        std::vector<Cell> cells;
        for (int row = 0; row < std::ssize(shaped->rows); ++row) {
            for (int column = 0; const std::string& input : shaped->rows[row]) {
                // An empty input adds no cell but still moves the column on: the row {"", "x"}
                // gives one cell at column 1.
                if (!input.empty()) cells.push_back({column, row, input});
                ++column;
            }
        }
        crafting_.push_back({.output = shaped->output, .shaped = true, .cells = std::move(cells)});
    } else if (const auto* shapeless = std::get_if<ShapelessRecipe>(&recipe)) {
        std::vector<Cell> cells;
        for (const std::string& input : shapeless->inputs) {
            if (!input.empty()) cells.push_back({.input = input});
        }
        crafting_.push_back({.output = shapeless->output, .shaped = false, .cells = std::move(cells)});
    } else if (const auto* tool_repair = std::get_if<ToolRepairRecipe>(&recipe)) {
        // There is one repair rule, and a later one replaces it.
        repair_ = *tool_repair;
    } else if (auto* cooking = std::get_if<CookingRecipe>(&recipe)) {
        cooking_.push_back(std::move(*cooking));
    } else {
        fuels_.push_back(std::get<FuelRecipe>(std::move(recipe)));
    }
}

ItemStack RecipeBook::craft(std::span<const ItemStack> grid) const {
    std::vector<Cell> filled;
    for (int at = 0; at < std::ssize(grid); ++at) {
        if (!grid[at].empty()) filled.push_back({at % craft_width, at / craft_width, grid[at].name});
    }
    // fits_in_shape() reads the first cell of both lists. They exist because the grid is not empty
    // past this point and the sizes are compared first.
    if (filled.empty()) return {};

    const auto matches = [&](const GridRecipe& recipe) {
        if (recipe.cells.size() != filled.size()) return false;
        return recipe.shaped ? fits_in_shape(recipe.cells, filled) : fits_in_any_order(recipe.cells, filled);
    };
    const GridRecipe* recipe = best_match(crafting_, matches, uses_groups);
    return recipe ? registry_.normalize(recipe->output) : repair(grid);
}

CraftResult RecipeBook::cook(const ItemStack& input) const {
    const CookingRecipe* recipe = find(cooking_, input);
    if (!recipe) return {.rest = input};
    return {.item = registry_.normalize(recipe->output), .time = recipe->cooktime, .rest = one_less(input)};
}

// The replacement appears only when the last item burns: a stack of 3 leaves 2, a stack of 1
// leaves the replacement.
CraftResult RecipeBook::burn(const ItemStack& input) const {
    const FuelRecipe* recipe = find(fuels_, input);
    if (!recipe) return {.rest = input};
    // The slot holds one stack, so a replacement never pushes out fuel that is left.
    return {.time = recipe->burntime,
            .rest = input.count > 1 ? one_less(input) : registry_.normalize(recipe->replacement)};
}

bool RecipeBook::uses_groups(const GridRecipe& recipe) {
    return std::ranges::any_of(recipe.cells, [](const Cell& cell) { return group_name(cell.input).has_value(); });
}

bool RecipeBook::accepts(std::string_view input, std::string_view item) const {
    const auto group = group_name(input);
    if (!group) return registry_.resolve(input) == registry_.resolve(item);
    const ItemDef* def = registry_.item_def(item);
    // A negative rating counts as membership too, and an item without a definition is in no group.
    return def && def->groups[*group] != 0;
}

bool RecipeBook::fits_in_shape(std::span<const Cell> recipe, std::span<const Cell> grid) const {
    // Both lists run row by row, so their first cells must correspond, and the distance between
    // those is the shift for all the others. A recipe with cells (0, 0) and (0, 1) fits grid
    // places 4 and 7, which are (1, 1) and (1, 2), with `right` and `down` both 1.
    const int right = grid.front().column - recipe.front().column;
    const int down = grid.front().row - recipe.front().row;
    return std::ranges::equal(recipe, grid, [&](const Cell& wanted, const Cell& given) {
        return wanted.column + right == given.column && wanted.row + down == given.row &&
               accepts(wanted.input, given.input);
    });
}

// An item may suit several inputs, so an input that finds its items taken asks their holders to take others.
bool RecipeBook::fits_in_any_order(std::span<const Cell> recipe, std::span<const Cell> grid) const {
    // The input that has each item so far. If "group:g" took item a and the input "a" comes next,
    // the group is asked to move to another item of its group, and a becomes free.
    std::vector<const Cell*> holders(grid.size());
    std::vector<bool> asked;
    const auto find_item = [&](const auto& self, const Cell& wanted) -> bool {
        for (std::size_t item = 0; item < grid.size(); ++item) {
            if (asked[item] || !accepts(wanted.input, grid[item].input)) continue;
            // Marked before the holder is asked, so no item is tried twice for one input and the
            // recursion ends.
            asked[item] = true;
            if (holders[item] && !self(self, *holders[item])) continue;
            holders[item] = &wanted;
            return true;
        }
        return false;
    };
    return std::ranges::all_of(recipe, [&](const Cell& wanted) {
        asked.assign(grid.size(), false);
        return find_item(find_item, wanted);
    });
}

ItemStack RecipeBook::repair(std::span<const ItemStack> grid) const {
    std::vector<ItemStack> tools;
    std::ranges::remove_copy_if(grid, std::back_inserter(tools), &ItemStack::empty);
    if (!repair_ || tools.size() != 2) return {};
    const ItemDef* def = registry_.item_def(tools[0].name);
    if (!def || def->type != ItemType::tool || def != registry_.item_def(tools[1].name)) return {};

    constexpr double life = max_wear + 1;
    // The life left in both tools is added up, and the rest of a full life is the new wear. Two
    // tools worn to 0.75 of a life, with an additional_wear of -0.05, give 0.75 + 0.75 - 1 - 0.05
    // = 0.45 of a life.
    const double wear = std::round(tools[0].wear + tools[1].wear - life + repair_->additional_wear * life);
    // Written as a negation so that a NaN is refused as well, before the cast to int.
    if (!(wear <= max_wear)) return {};
    ItemStack repaired(def->name, 1);
    repaired.wear = static_cast<int>(std::max(wear, 0.0));
    return repaired;
}

template <typename OneInput>
const OneInput* RecipeBook::find(const std::vector<OneInput>& recipes, const ItemStack& input) const {
    if (input.empty()) return nullptr;
    return best_match(
        recipes, [&](const OneInput& recipe) { return accepts(recipe.input, input.name); },
        [](const OneInput& recipe) { return group_name(recipe.input).has_value(); });
}

}  // namespace orvane::engine
