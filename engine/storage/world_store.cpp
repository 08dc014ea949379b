/*
 * Keeps a world's records in an SQLite database, with a layer of waiting changes in front of it.
 * What is put is compressed at once into the pending maps, and reads combine those with the saved
 * rows. A commit writes the maps out in one transaction and clears them only after it has
 * succeeded, so a failed one loses nothing. The header read at the opening stays unchanged for the
 * whole run, and later headers are derived from it.
 */
#include "engine/storage/world_store.h"

#include <algorithm>
#include <chrono>

#include "engine/core/bytes.h"

namespace orvane::engine {
namespace {

// The constructor compares it with the database's user_version and refuses a world of another
// number.
constexpr int format_version = 1;

// Added to version 1 without a new number: a server that predates it keeps to the files in the folder, which this one
// writes from it.
constexpr std::string_view files_table = "CREATE TABLE files (name BLOB PRIMARY KEY, data BLOB NOT NULL) WITHOUT ROWID";

// Keys are decimal, to be legible: chunk (1,-2,3) is 501'498'503, and its block 62 is 501'498'503'062.
constexpr std::int64_t key_base = 1000;

// y and z must lie in -500..499, or their digits spill into the next field: (0,0,500) would get
// 500'501'000, which is the key of (0,1,-500).
std::int64_t chunk_key(ChunkPos pos) {
    constexpr int bias = key_base / 2;
    return ((pos.x + bias) * key_base + pos.y + bias) * key_base + pos.z + bias;
}

// The blocks of one chunk get adjacent keys, so that blocks() can fetch them as one range. The
// number must stay below 1000.
std::int64_t block_key(ChunkPos pos, int number) {
    return chunk_key(pos) * key_base + number;
}

// The operator's clock, also in stepped mode, since it tells a person when a save was made.
std::int64_t wall_clock_now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// An empty `packed` stands for a record that was not found: even empty content packs into a frame
// of some bytes. The error is thrown anew with the record's name and the database's path in front.
std::string WorldStore::unpack(std::string_view packed, const auto&... record_name) {
    try {
        ByteReader::require(!packed.empty(), "it is missing");
        return packer_.unpack(packed);
    } catch (const DamagedData& error) {
        throw DamagedData(str(record_name..., " in ", database_.path(), " is damaged: ", error.what()));
    }
}

WorldStore::WorldStore(std::string path, Durability durability, const WorldHeader& new_world)
    : database_(std::move(path), durability) {
    // A database without a schema is new. create() must run before the version is checked, since
    // it is what sets the version.
    if (database_.integer("SELECT count(*) FROM sqlite_schema") == 0) create(new_world);
    if (const auto version = database_.integer("PRAGMA user_version"); version != format_version) {
        throw DatabaseError(
            str(database_.path(), " has format version ", version, ", but this server reads version ", format_version));
    }
    try {
        header_ = read_header();
    } catch (const DamagedData& error) {
        throw DamagedData(str(error.what(), restore_advice));
    }
    // Asked after create(), so that a new world counts as having the table.
    has_files_table_ = database_.integer("SELECT count(*) FROM sqlite_schema WHERE name = 'files'") != 0;
}

void WorldStore::create(const WorldHeader& header) {
    // In one transaction, so that a kill midway leaves an empty schema, and the next start creates
    // the world from the beginning.
    database_.transaction([&] {
        database_.run("CREATE TABLE header (id INTEGER PRIMARY KEY, data BLOB NOT NULL)");
        database_.run("CREATE TABLE blocks (id INTEGER PRIMARY KEY, data BLOB NOT NULL)");
        database_.run("CREATE TABLE entities (id INTEGER PRIMARY KEY, chunk INTEGER NOT NULL, data BLOB NOT NULL)");
        database_.run("CREATE INDEX entities_by_chunk ON entities (chunk)");
        database_.run("CREATE TABLE players (name BLOB PRIMARY KEY, data BLOB NOT NULL) WITHOUT ROWID");
        database_.run(files_table);
        static_assert(format_version == 1);
        database_.run("PRAGMA user_version = 1");
        write_header({.seed = header.seed, .terrain = header.terrain, .saved_at = wall_clock_now()});
    });
}

// The order of the fields is the format, and read_header() must follow it exactly. The fixed id 1
// makes each header replace the one before.
void WorldStore::write_header(const WorldHeader& header) {
    ByteWriter writer;
    writer.u64(header.seed);
    writer.u8(header.terrain == TerrainKind::flat);
    writer.count(header.earlier_runs);
    writer.count(header.clock.steps);
    writer.f64(header.clock.time_of_day);
    writer.u64(static_cast<std::uint64_t>(header.saved_at));
    writer.u8(header.running);
    database_.run("REPLACE INTO header VALUES (1, ?)", {packer_.pack(writer.bytes())});
}

WorldHeader WorldStore::read_header() {
    std::string packed;
    // The row's bytes are valid only during the call, hence the copy. Without a row `packed` stays
    // empty, and unpack() reports the header as missing.
    database_.run("SELECT data FROM header", {}, [&](const Database::Row& row) { packed = row.bytes(0); });
    const std::string bytes = unpack(packed, "the header");
    ByteReader reader(bytes);
    // Initializers in braces are evaluated from left to right, so the reads follow the order in
    // which write_header() wrote.
    WorldHeader header{.seed = reader.u64(),
                       .terrain = reader.u8() ? TerrainKind::flat : TerrainKind::hills,
                       .earlier_runs = reader.count(),
                       .clock = {.steps = static_cast<std::int64_t>(reader.count()), .time_of_day = reader.f64()}};
    if (reader.at_end()) return header;  // written before saves were marked
    header.saved_at = static_cast<std::int64_t>(reader.u64());
    header.running = reader.u8() != 0;
    return header;
}

std::vector<std::string> WorldStore::blocks(ChunkPos pos) {
    const std::int64_t first = block_key(pos, 0), last = block_key(pos, blocks_per_chunk - 1);
    // A number that nothing fills stays empty. If other blocks of the chunk were found, unpack()
    // below reports that one as missing; if none was, the chunk was never generated.
    std::vector<std::string> blocks(blocks_per_chunk);
    bool found_any = false;
    const auto found = [&](std::int64_t key, std::string_view packed) {
        if (key >= first && key <= last) blocks[key - first] = packed;
        found_any = true;
    };
    database_.run("SELECT id, data FROM blocks WHERE id BETWEEN ? AND ?", {first, last},
                  [&](const Database::Row& row) { found(row.integer(0), row.bytes(1)); });
    // After the saved rows, so that a waiting block overwrites the saved one of the same number.
    std::for_each(pending_blocks_.lower_bound(first), pending_blocks_.upper_bound(last),
                  [&](const auto& pending) { found(pending.first, pending.second); });
    if (!found_any) return {};

    for (int number = 0; number < blocks_per_chunk; ++number) {
        blocks[number] = unpack(blocks[number], "the block at ", pos.block_origin(number));
    }
    return blocks;
}

void WorldStore::put_block(ChunkPos pos, int number, std::string_view bytes) {
    pending_blocks_[block_key(pos, number)] = packer_.pack(bytes);
}

std::string WorldStore::entities(ChunkPos pos) {
    std::string bytes;
    const auto add = [&](std::string_view packed) { bytes += unpack(packed, "a record of entities"); };
    const auto pending = pending_entities_.find(chunk_key(pos));
    const bool has_pending = pending != pending_entities_.end();
    // Where a replacement waits, the saved rows are passed over, since the commit will delete
    // them.
    if (!has_pending || !pending->second.replaces) {
        database_.run("SELECT data FROM entities WHERE chunk = ? ORDER BY id", {chunk_key(pos)},
                      [&](const Database::Row& row) { add(row.bytes(0)); });
    }
    // Additions follow the saved records, in the order they were made, as they will after the
    // commit. The records are joined with nothing between them.
    if (has_pending) std::ranges::for_each(pending->second.parts, add);
    return bytes;
}

void WorldStore::replace_entities(ChunkPos pos, std::string_view bytes) {
    // Drops the parts that waited for this chunk too. With empty `bytes` the entry has no parts,
    // and the commit just deletes the chunk's rows.
    pending_entities_[chunk_key(pos)] = {.replaces = true};
    add_entities(pos, bytes);
}

void WorldStore::add_entities(ChunkPos pos, std::string_view bytes) {
    if (!bytes.empty()) pending_entities_[chunk_key(pos)].parts.push_back(packer_.pack(bytes));
}

std::optional<std::string> WorldStore::player(std::string_view name) {
    std::optional<std::string> packed;
    if (const auto pending = pending_players_.find(name); pending != pending_players_.end()) {
        packed = pending->second;
    } else {
        database_.run("SELECT data FROM players WHERE name = ?", {name},
                      [&](const Database::Row& row) { packed = row.bytes(0); });
    }
    if (!packed) return std::nullopt;
    return unpack(*packed, "the player \"", name, "\"");
}

void WorldStore::put_player(std::string_view name, std::string_view bytes) {
    pending_players_[std::string(name)] = packer_.pack(bytes);
}

std::optional<std::string> WorldStore::file(std::string_view name) {
    std::optional<std::string> packed;
    if (const auto pending = pending_files_.find(name); pending != pending_files_.end()) {
        // A waiting removal is found here with absent content, so the row that is still saved is
        // not read.
        packed = pending->second;
    } else if (has_files_table_) {
        database_.run("SELECT data FROM files WHERE name = ?", {name},
                      [&](const Database::Row& row) { packed = row.bytes(0); });
    }
    if (!packed) return std::nullopt;
    return unpack(*packed, "the file \"", name, "\"");
}

bool WorldStore::holds_file(std::string_view name) {
    // A waiting removal counts as held as well, which keeps GameFiles::read() from turning to the
    // copy in the folder.
    if (pending_files_.contains(name)) return true;
    bool held = false;
    if (has_files_table_) {
        database_.run("SELECT 1 FROM files WHERE name = ?", {name}, [&](const Database::Row&) { held = true; });
    }
    return held;
}

void WorldStore::put_file(std::string_view name, const std::optional<std::string>& content) {
    // Empty content is packed and kept as an empty file; only absent content marks a removal.
    pending_files_[std::string(name)] = content ? std::optional(packer_.pack(*content)) : std::nullopt;
}

std::vector<std::string> WorldStore::file_names() {
    std::vector<std::string> names;
    if (has_files_table_) {
        // The names are gathered before they are returned, so a caller may put files while it goes
        // through them.
        database_.run("SELECT name FROM files ORDER BY name", {},
                      [&](const Database::Row& row) { names.emplace_back(row.bytes(0)); });
    }
    return names;
}

void WorldStore::begin_run() {
    // A copy, so that last_run_unclean() goes on telling of the run before this one.
    WorldHeader marked = header_;
    marked.running = true;
    try {
        database_.transaction([&] { write_header(marked); });
    } catch (const DatabaseError&) {
        // and the first save that succeeds marks it
    }
}

void WorldStore::commit(ClockState clock, RunState run) {
    // Before the transaction, so that changes are not written to a file that was moved away and
    // then dropped from memory as saved.
    database_.check_in_place();
    database_.transaction([&] {
        write_header({.seed = header_.seed,
                      .terrain = header_.terrain,
                      .earlier_runs = header_.earlier_runs + 1,
                      .clock = clock,
                      .saved_at = wall_clock_now(),
                      .running = run == RunState::goes_on});
        write_pending();
    });
    // Reached only if the transaction did not throw; otherwise the maps keep their entries for the
    // next commit.
    pending_blocks_.clear();
    pending_entities_.clear();
    pending_players_.clear();
    // Set after the transaction, which may have undone the table's creation, and before the map
    // that it depends on is cleared.
    has_files_table_ = has_files_table_ || !pending_files_.empty();
    pending_files_.clear();
}

void WorldStore::commit_files() {
    if (pending_files_.empty()) return;
    // The header is not written, so the clock, the time of the save and the mark of a running
    // world stay as they were.
    database_.transaction([&] { write_pending_files(); });
    has_files_table_ = true;
    pending_files_.clear();
}

void WorldStore::write_pending() {
    for (const auto& [key, packed] : pending_blocks_) database_.run("REPLACE INTO blocks VALUES (?, ?)", {key, packed});
    for (const auto& [key, change] : pending_entities_) {
        // The deletion must precede the insertions, or it would take the new parts with it.
        if (change.replaces) database_.run("DELETE FROM entities WHERE chunk = ?", {key});
        for (const std::string& packed : change.parts) {
            database_.run("INSERT INTO entities (chunk, data) VALUES (?, ?)", {key, packed});
        }
    }
    for (const auto& [name, packed] : pending_players_) {
        database_.run("REPLACE INTO players VALUES (?, ?)", {name, packed});
    }
    write_pending_files();
}

// The commit's caller marks the table as made once the transaction holds.
void WorldStore::write_pending_files() {
    if (pending_files_.empty()) return;
    // Made in the same transaction as the rows, so that a failure undoes both and the next attempt
    // creates it again.
    if (!has_files_table_) database_.run(files_table);
    for (const auto& [name, packed] : pending_files_) {
        if (packed) {
            database_.run("REPLACE INTO files VALUES (?, ?)", {name, *packed});
        } else {
            // Deleting a name that has no row does nothing, so a file put and removed between two
            // commits needs no special case.
            database_.run("DELETE FROM files WHERE name = ?", {name});
        }
    }
}

}  // namespace orvane::engine
