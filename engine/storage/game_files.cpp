#include "engine/storage/game_files.h"

#include "engine/core/bytes.h"

namespace orvane::engine {

GameFiles::GameFiles(WorldFolder& folder, WorldStore& store) : folder_(folder), store_(store) {
    try {
        take_in(store_.last_run_unclean());
    } catch (const DamagedData& error) {
        throw DamagedData(str(error.what(), restore_advice));
    }
    // An edit that a kill before the first save would otherwise undo. On a full disk the first save takes it in, and
    // a copy that cannot be written waits for it too.
    try {
        store_.commit_files();
    } catch (const DatabaseError&) {
    }
    write_copies();
}

void GameFiles::take_in(bool copies_may_lag) {
    for (const std::string& name : store_.file_names()) {
        std::optional<std::string> held = store_.file(name), copy = folder_.read(name);
        if (held == copy) continue;
        if (copies_may_lag) {
            unwritten_[name] = std::move(held);
        } else if (copy || !folder_.holds(name)) {  // and a copy that cannot be read is no edit
            store_.put_file(name, copy);
        }
    }
}

// A file that the world has never held is read from the folder: one laid there before the first start, or left by a
// server from before the world held its files.
std::optional<std::string> GameFiles::read(std::string_view name) const {
    if (!WorldFolder::is_game_file(name)) return std::nullopt;
    if (store_.holds_file(name)) return store_.file(name);
    return folder_.read(name);
}

bool GameFiles::write(std::string_view name, std::string_view content) {
    if (!folder_.may_hold(name)) return false;
    std::string text(content);
    store_.put_file(name, text);
    unwritten_[std::string(name)] = std::move(text);
    return true;
}

std::optional<std::string> GameFiles::write_copies() {
    std::optional<std::string> failure;
    for (auto file = unwritten_.begin(); file != unwritten_.end();) {
        auto error = folder_.write(file->first, file->second);
        if (!error) {
            file = unwritten_.erase(file);
            continue;
        }
        if (!failure) failure = std::move(error);
        ++file;
    }
    return failure;
}

}  // namespace orvane::engine
