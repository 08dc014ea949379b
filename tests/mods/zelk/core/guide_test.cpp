#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "tests/mods/zelk/test_kinds.h"

namespace orvane::test {
namespace {

using Names = std::set<std::string, std::less<>>;

// What stands in backquotes in a text.
void add_backquoted(std::string_view text, Names& names) {
    for (std::size_t open = text.find('`'); open != text.npos; open = text.find('`', open + 1)) {
        const std::size_t close = text.find('`', open + 1);
        names.emplace(text.substr(open + 1, close - open - 1));
        open = close;
    }
}

template <typename Registered>
Names names_of(const Registered& registry) {
    Names names;
    for (const auto& [name, entry] : registry) names.insert(name);
    return names;
}

// The lists of the creature guide that say what a definition may name.
struct GuideLists {
    Names environments, patterns, generators, algorithms;

    explicit GuideLists(std::istream& guide) {
        bool in_algorithms = false;  // the table of spawn algorithms, which has one by family
        for (std::string row; std::getline(guide, row);) {
            if (!row.starts_with("| ")) {
                in_algorithms = in_algorithms && row.starts_with("|-");
            } else if (row.starts_with("| family |")) {
                in_algorithms = true;
            } else if (in_algorithms) {
                add_backquoted(std::string_view(row).substr(row.find(" | ")), algorithms);
            } else if (Names* names = list_of(row)) {
                add_backquoted(std::string_view(row).substr(row.rfind(" | ", row.size() - 3)), *names);
            }
        }
    }

    // The field whose row ends in such a list.
    Names* list_of(std::string_view row) {
        if (row.starts_with("| `envid` |")) return &environments;
        if (row.starts_with("| `pattern` |")) return &patterns;
        if (row.starts_with("| `movgen` |")) return &generators;
        return nullptr;
    }
};

using CreatureGuide = ZelkTest;

// A kind that names what nothing registered stops the server at loading, so the guide must list just those names.
TEST_F(CreatureGuide, ListsWhatTheMobSystemRegistersAndNothingElse) {
    start_with({});
    std::ifstream guide(ORVANE_SOURCE "/docs/creatures.md");
    const GuideLists lists(guide);

    EXPECT_EQ(lists.environments, names_of(zelk_rtd().environment_list));
    EXPECT_EQ(lists.patterns, names_of(zelk_rtd().movement_patterns));
    EXPECT_EQ(lists.generators, names_of(zelk_rtd().movement_generators));
    EXPECT_EQ(lists.algorithms, names_of(zelk_rtd().zelk_spawn_algorithms));
}

}  // namespace
}  // namespace orvane::test
