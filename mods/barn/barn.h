// A barn that has been filled with food breeds a young one from a pair of animals that stand near it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"
#include "platform/mod.h"

namespace orvane::barn {

// Kinds are known by their names "<modname>:<name>" only, so their mods need not be there.
struct BreedPair {
    std::string parent_1, parent_2;
    std::array<std::string, 2> children;  // one of them each time, at even odds
};

enum class BarnSize { big, small };

// The pair tables of the two sizes of barn. A mod that depends on "barn" adds its rows while it loads, through
// host.mod<barn::Barns>(), as the barn itself adds those of the sheep, the cow and the chicken.
class Barns : public Mod {
public:
    static constexpr std::string_view mod_name = "barn";

    explicit Barns(Host&);

    // At each check a barn tries one row of its size, drawn at even odds.
    void add_breedpair(BarnSize, BreedPair);

    std::vector<BreedPair> barn_breedpairs_big;
    std::vector<BreedPair> barn_breedpairs_small;
};

ModInfo mod_info();

}  // namespace orvane::barn
