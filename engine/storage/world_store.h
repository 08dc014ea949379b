#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world_clock.h"
#include "engine/storage/database.h"
#include "engine/storage/packer.h"
#include "engine/terrain/terrain.h"

namespace orvane::engine {

struct WorldHeader {
    std::uint64_t seed = 0;
    TerrainKind terrain = TerrainKind::hills;
    std::uint64_t earlier_runs = 0;  // of the server, as far as they saved
    ClockState clock;
    std::int64_t saved_at = 0;  // by the wall clock, in seconds since 1970; 0 in a world that predates it
    bool running = false;       // from the start of a run to its last save, so that a stop cut short leaves it set
};

// Whether a commit is the last of a run.
enum class RunState { goes_on, ends };

// The records of a world. What is put waits in memory, compressed, and reaches the database only with all the rest,
// in commit(). Reads see it at once. They throw std::runtime_error, naming the record, if it is damaged.
class WorldStore {
public:
    // A database that is missing or empty starts with `new_world`.
    WorldStore(std::string path, Durability, const WorldHeader& new_world);

    // As it was when the store was opened.
    const WorldHeader& header() const { return header_; }

    // By number, all of them; or none, for a chunk that was never generated.
    std::vector<std::string> blocks(ChunkPos);
    void put_block(ChunkPos, int number, std::string_view bytes);

    std::string entities(ChunkPos);
    void replace_entities(ChunkPos, std::string_view bytes);
    void add_entities(ChunkPos, std::string_view bytes);

    std::optional<std::string> player(std::string_view name);
    void put_player(std::string_view name, std::string_view bytes);

    // The game's files, which a save holds with all the rest. Absent for a file that the world does not hold, also
    // one that it removed; `holds_file` tells the two apart.
    std::optional<std::string> file(std::string_view name);
    bool holds_file(std::string_view name);
    void put_file(std::string_view name, const std::optional<std::string>& content);  // absent removes it
    std::vector<std::string> file_names();                                            // as the last commit left them

    // Whether the run before this one was cut short, or ended after a save that failed.
    bool last_run_unclean() const { return header_.running || database_.found_unfinished(); }

    // Marks the world as running until a commit ends the run, and leaves all else as it was. A failure is no harm,
    // since every commit that does not end the run marks it too.
    void begin_run();

    // One transaction. If it throws DatabaseError, everything goes on waiting for the next.
    void commit(ClockState, RunState = RunState::goes_on);

    // The files alone, in a transaction of their own that changes nothing else. Throws as commit() does.
    void commit_files();

    // Counts the run as unclean, as a failed commit does, until the next commit succeeds.
    void mark_incomplete() { database_.mark_unfinished(); }

private:
    struct EntityChange {
        bool replaces = false;
        std::vector<std::string> parts;
    };

    void create(const WorldHeader&);
    void write_header(const WorldHeader&);
    WorldHeader read_header();
    void write_pending();
    void write_pending_files();
    std::string unpack(std::string_view packed, const auto&... record_name);

    Database database_;
    Packer packer_;
    WorldHeader header_;
    std::map<std::int64_t, std::string> pending_blocks_;
    std::map<std::int64_t, EntityChange> pending_entities_;
    std::map<std::string, std::string, std::less<>> pending_players_;
    std::map<std::string, std::optional<std::string>, std::less<>> pending_files_;  // packed
    bool has_files_table_ = false;                                                  // not in a world from before it
};

}  // namespace orvane::engine
