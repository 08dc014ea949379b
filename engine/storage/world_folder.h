#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::engine {

// The folder of a world, and the copies in it of the game's own files. A name is a plain file name, never a path, and
// never that of the database or of the files beside it.
class WorldFolder {
public:
    // Creates a folder that is missing, or throws std::runtime_error. So does a folder whose database is missing or
    // empty beside what only a world leaves, its seal or its journal: that world is lost, not new, and the folder stays
    // as it is.
    explicit WorldFolder(std::filesystem::path);

    // A write that a kill cut short leaves its draft. Only whoever holds the database may remove it.
    void remove_draft();

    std::filesystem::path database_path() const;

    static bool is_game_file(std::string_view name);

    // A game file's name, where no folder stands in the way.
    bool may_hold(std::string_view name) const;

    // Absent when the file cannot be read; `holds` tells whether it is there at all.
    std::optional<std::string> read(std::string_view name) const;
    bool holds(std::string_view name) const;

    // Replaces the file atomically, or removes it for absent content. Returns why that failed, naming the file; on
    // failure the file keeps its old content.
    std::optional<std::string> write(std::string_view name, const std::optional<std::string>& content);

private:
    void refuse_lost_world() const;

    std::filesystem::path path_;
};

}  // namespace orvane::engine
