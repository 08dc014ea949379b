/*
 * Opens a world's folder, and reads, replaces and removes plain files in it. Construction first
 * looks for traces of a world whose database is gone, and creates the folder only after that. A
 * write fills one shared draft, syncs it, renames it over the target and then syncs the folder, so
 * a reader finds either the old content or the new. Since the draft has a single name, two writes
 * to one folder must not overlap.
 */
#include "engine/storage/world_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <set>
#include <stdexcept>
#include <system_error>

#include "engine/storage/database.h"
#include "platform/check.h"
#include "platform/text.h"

namespace orvane::engine {
namespace {

constexpr std::string_view database_name = "world.sqlite";  // its journals' names begin the same
// The leading dot keeps it apart from the game's files, since is_game_file() refuses such names.
constexpr std::string_view draft_name = ".draft";

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// The system's error number, or 0.
int write_to_disk(const std::filesystem::path& path, std::string_view content) {
    const File file(std::fopen(path.c_str(), "wb"));
    if (!file) return errno;
    // fwrite() returns 0 for an item of no bytes, which would look like a failure, so empty
    // content skips it.
    if (!content.empty() && std::fwrite(content.data(), content.size(), 1, file.get()) != 1) return errno;
    // The flush hands the buffer to the system and the fsync puts it on the disk. Both come before
    // the renaming, or a power cut could leave the new name on a file without its content.
    if (std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0) return errno;
    return 0;
}

std::string failure(std::string_view what, const std::filesystem::path& file, int error) {
    return str("cannot ", what, " ", file.string(), ": ", std::generic_category().message(error));
}

// Makes a renaming outlast a power cut, where the file system can.
void sync_folder(const std::filesystem::path& path) {
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

}  // namespace

WorldFolder::WorldFolder(std::filesystem::path path) : path_(std::move(path)) {
    // Has to come before the folder is created or used, so that a refused one stays untouched.
    refuse_lost_world();
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    // The database keeps its journal beside it, so a folder that can only be read is of no use either.
    if (!error && access(path_.c_str(), R_OK | W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) throw std::runtime_error(str("cannot use \"", path_.string(), "\" as a world: ", error.message()));
}

// The line names what to move away, since starting anew beside the old world's own files would mix the two. A journal
// holds the latest saves, and only its own database may take it in.
void WorldFolder::refuse_lost_world() const {
    std::error_code missing;
    // On failure file_size() returns the largest value, which is above 0 too, so the error code
    // must be looked at as well.
    if (std::filesystem::file_size(database_path(), missing) > 0 && !missing) return;
    const std::string database = database_path().string();
    std::error_code ignored;
    if (!Database::sealed_holding_tables(database) &&
        !std::filesystem::exists(Database::journal_path(database), ignored) &&
        !std::filesystem::exists(Database::shared_memory_path(database), ignored)) {
        return;
    }
    // A set, so that the message lists the names in sorted order whatever order the folder gives
    // them in.
    std::set<std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(path_, error)) {
        if (const std::string name = entry.path().filename().string(); name != draft_name) files.insert(name);
    }
    std::string listed;
    for (const std::string& name : files) listed += str(listed.empty() ? "" : " ", name);
    throw std::runtime_error(
        str(database_path().string(), " is ", missing ? "missing" : "empty",
            ", though the files beside it show that it held a world: put that very file back, or restore the ",
            "folder from a backup, or move ", listed, " out of ", path_.string(), " to start a new world there"));
}

void WorldFolder::remove_draft() {
    std::error_code error;
    std::filesystem::remove(path_ / draft_name, error);
}

std::filesystem::path WorldFolder::database_path() const {
    return path_ / database_name;
}

bool WorldFolder::is_game_file(std::string_view name) {
    // The length is given because the text holds a zero byte, where it would otherwise end. Thus
    // "a/b" is refused for its separator, ".." for its first dot, and "world.sqlite-wal" for how
    // it begins.
    constexpr std::string_view separators("/\\\0", 3);
    return !name.empty() && !name.starts_with('.') && !name.starts_with(database_name) &&
           name.find_first_of(separators) == std::string_view::npos;
}

bool WorldFolder::may_hold(std::string_view name) const {
    if (!is_game_file(name)) return false;
    std::error_code error;
    // Looks at a link itself, not at its target: a link to a folder passes, since a renaming
    // replaces the link.
    const auto status = std::filesystem::symlink_status(path_ / name, error);
    return status.type() != std::filesystem::file_type::directory;  // which no renaming replaces
}

// A link whose target is gone still counts as there. So does a file whose status cannot be told,
// since only a definite `not_found` is a no; GameFiles::take_in() relies on this to tell a removed
// file from an unreadable one.
bool WorldFolder::holds(std::string_view name) const {
    std::error_code error;
    return is_game_file(name) &&
           std::filesystem::symlink_status(path_ / name, error).type() != std::filesystem::file_type::not_found;
}

std::optional<std::string> WorldFolder::read(std::string_view name) const {
    if (!is_game_file(name)) return std::nullopt;
    const File file(std::fopen((path_ / name).c_str(), "rb"));
    if (!file) return std::nullopt;
    std::string content;
    std::array<char, 4096> piece;
    while (const std::size_t size = std::fread(piece.data(), 1, piece.size(), file.get())) {
        content.append(piece.data(), size);
    }
    // fread() returns 0 at the end and on an error alike. Without this check a file read halfway
    // would pass for a shorter one.
    if (std::ferror(file.get())) return std::nullopt;
    return content;
}

std::optional<std::string> WorldFolder::write(std::string_view name, const std::optional<std::string>& content) {
    const std::filesystem::path file = path_ / name;
    check(is_game_file(name), "a world file's name is a plain file name");
    if (!content) {
        // A file that is already gone is the wanted outcome, so ENOENT is no failure.
        if (std::remove(file.c_str()) != 0 && errno != ENOENT) return failure("remove", file, errno);
    } else {
        const std::filesystem::path draft = path_ / draft_name;
        int error = write_to_disk(draft, *content);
        // The error number is kept in `error` because removing the draft below may change errno.
        if (error == 0 && std::rename(draft.c_str(), file.c_str()) != 0) error = errno;
        if (error != 0) {
            std::remove(draft.c_str());
            return failure("write", file, error);
        }
    }
    sync_folder(path_);
    return std::nullopt;
}

}  // namespace orvane::engine
