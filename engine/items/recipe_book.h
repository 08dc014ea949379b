#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/registry.h"

namespace orvane::engine {

class ContentRegistry;

// The craft grid is a square of this many cells a side, listed row by row.
inline constexpr int craft_width = 3;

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
    const ContentRegistry& registry_;
    std::vector<std::variant<ShapedRecipe, ShapelessRecipe>> crafting_;
    std::optional<ToolRepairRecipe> repair_;
    std::vector<CookingRecipe> cooking_;
    std::vector<FuelRecipe> fuels_;
};

}  // namespace orvane::engine
