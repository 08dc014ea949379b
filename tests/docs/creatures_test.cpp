#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace orvane::test {
namespace {

namespace fs = std::filesystem;

// A file of the project, named from its root.
std::string read(const fs::path& file) {
    std::ifstream in(fs::path(ORVANE_SOURCE) / file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// An indented block of the guide that begins with a comment naming a file of the project, which it quotes whole.
struct Quote {
    std::string file;
    std::string text;  // without that comment and the indentation
};

bool is_indented(const std::string& line) {
    return line.starts_with("    ");
}

// The file that a block's first line names, as "// mods/animal_rat/animal_rat.h" does.
std::optional<std::string> file_named_by(std::string_view heading) {
    for (const std::string_view mark : {"// ", "# "}) {
        if (!heading.starts_with(mark)) continue;
        const std::string_view file = heading.substr(mark.size());
        if (!file.empty() && file.find(' ') == file.npos) return std::string(file);
    }
    return std::nullopt;
}

std::vector<Quote> quotes_in(const std::string& guide) {
    std::vector<std::string> lines;
    std::istringstream in(guide);
    for (std::string line; std::getline(in, line);) lines.push_back(line);

    std::vector<Quote> quotes;
    for (std::size_t first = 0; first < lines.size(); ++first) {
        if (!is_indented(lines[first]) || (first > 0 && !lines[first - 1].empty())) continue;
        std::size_t end = first;
        while (end < lines.size() && (is_indented(lines[end]) || lines[end].empty())) ++end;
        while (lines[end - 1].empty()) --end;

        if (const auto file = file_named_by(std::string_view(lines[first]).substr(4))) {
            Quote quote{.file = *file};
            for (std::size_t line = first + 1; line < end; ++line) {
                quote.text += lines[line].empty() ? "\n" : lines[line].substr(4) + "\n";
            }
            quotes.push_back(std::move(quote));
        }
        first = end;
    }
    return quotes;
}

// So that the guide, followed alone, builds what the project builds and tests.
TEST(CreatureGuide, QuotesWholeModsAsTheyAre) {
    const std::vector<Quote> quotes = quotes_in(read("docs/creatures.md"));
    ASSERT_FALSE(quotes.empty());

    std::set<std::string> quoted;
    std::set<fs::path> folders;
    for (const Quote& quote : quotes) {
        SCOPED_TRACE(quote.file);
        ASSERT_TRUE(fs::is_regular_file(fs::path(ORVANE_SOURCE) / quote.file));
        EXPECT_EQ(quote.text, read(quote.file));
        quoted.insert(quote.file);
        folders.insert(fs::path(quote.file).parent_path());
    }
    for (const fs::path& folder : folders) {
        for (const fs::directory_entry& file : fs::directory_iterator(fs::path(ORVANE_SOURCE) / folder)) {
            EXPECT_THAT(quoted, testing::Contains((folder / file.path().filename()).string()));
        }
    }
}

}  // namespace
}  // namespace orvane::test
