#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry.h"

namespace orvane::engine {

class ContentRegistry;

// The craft grid is a square of this many cells a side, listed row by row.
inline constexpr int craft_width = 3;

// The NAME of "group:NAME"; absent for an item's name.
constexpr std::optional<std::string_view> group_name(std::string_view text) {
    constexpr std::string_view prefix = "group:";
    return text.starts_with(prefix) ? std::optional(text.substr(prefix.size())) : std::nullopt;
}

// The recipes, and what they make of given items. Names are resolved at each lookup, so the order in which items,
// aliases and recipes are registered does not matter.
// Of the recipes that match, one that names its inputs wins over one with groups, and then the later one.
class RecipeBook {
public:
    explicit RecipeBook(const ContentRegistry& registry) : registry_(registry) {}

    void add(Recipe);

    // What one item from each filled cell makes; empty without a recipe.
    ItemStack craft(std::span<const ItemStack> grid) const;

    CraftResult cook(const ItemStack& input) const;
    CraftResult burn(const ItemStack& input) const;

private:
    struct Cell {
        int column, row;
        std::string input;
    };

    struct GridRecipe {
        ItemStack output;
        bool shaped;
        std::vector<Cell> cells;  // the filled ones, row by row
    };

    static bool uses_groups(const GridRecipe&);
    bool accepts(std::string_view input, std::string_view item) const;
    bool fits_in_shape(std::span<const Cell> recipe, std::span<const Cell> grid) const;
    bool fits_in_any_order(std::span<const Cell> recipe, std::span<const Cell> grid) const;
    ItemStack repair(std::span<const ItemStack> grid) const;

    template <typename OneInput>
    const OneInput* find(const std::vector<OneInput>&, const ItemStack& input) const;

    const ContentRegistry& registry_;
    std::vector<GridRecipe> crafting_;
    std::optional<ToolRepairRecipe> repair_;
    std::vector<CookingRecipe> cooking_;
    std::vector<FuelRecipe> fuels_;
};

}  // namespace orvane::engine
