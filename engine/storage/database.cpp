#include "engine/storage/database.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include <sqlite3.h>

#include "platform/text.h"

namespace orvane::engine {
namespace {

std::pair<std::uint64_t, std::uint64_t> identity_of(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return {};
    return {status.st_dev, status.st_ino};
}

// Long enough for another server to take the world or let it go, short enough for a refusal to come soon.
constexpr int busy_wait_ms = 200;

// In bytes. The first page lists the tables, and each table takes a page of its own.
constexpr std::uint64_t page_size = 4096;

// A seal always takes this many bytes, so that it can be rewritten in place, with no room to find, even on a full disk.
constexpr std::size_t seal_length = 128;

// What the seal says from the opening to a closing that finds the file whole after a save that succeeded.
constexpr std::string_view open_mark = "open";

// Tells apart two files that differ anywhere, as fast as they can be read. Each lane follows every fourth word, and
// each of its steps is one to one, so a word that differs always changes its lane.
class Digest {
public:
    static constexpr std::size_t stride = 32;  // bytes, a word for each lane

    // All but the last piece are whole strides long.
    void add(const unsigned char* bytes, std::size_t size) {
        bytes_ += size;
        for (; size >= stride; bytes += stride, size -= stride) mix(bytes);
        if (size == 0) return;
        std::array<unsigned char, stride> last{};
        std::memcpy(last.data(), bytes, size);
        mix(last.data());
    }

    std::string text() const { return str(bytes_, " ", lanes_[0], " ", lanes_[1], " ", lanes_[2], " ", lanes_[3]); }

private:
    void mix(const unsigned char* words) {
        for (std::size_t lane = 0; lane < lanes_.size(); ++lane) {
            std::uint64_t word = 0;
            std::memcpy(&word, words + lane * sizeof word, sizeof word);
            lanes_[lane] = std::rotl(lanes_[lane] ^ word * 0x9e3779b97f4a7c15, 31) * 0xbf58476d1ce4e5b9;
        }
    }

    std::array<std::uint64_t, 4> lanes_{1, 2, 3, 4};
    std::uint64_t bytes_ = 0;
};

int bind(sqlite3_stmt* statement, int index, std::int64_t number) {
    return sqlite3_bind_int64(statement, index, number);
}

int bind(sqlite3_stmt* statement, int index, std::string_view bytes) {
    return sqlite3_bind_blob64(statement, index, bytes.empty() ? "" : bytes.data(), bytes.size(), SQLITE_STATIC);
}

}  // namespace

std::int64_t Database::Row::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string_view Database::Row::bytes(int column) const {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    return {data, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

void Database::Release::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(std::string path, Durability durability) : path_(std::move(path)), durability_(durability) {
    const std::filesystem::path file = std::filesystem::absolute(path_);
    // SQLite takes a file of one byte for an empty one.
    if (std::error_code error; std::filesystem::file_size(file, error) == 1) report_damage("it is cut short");
    // SQLite would open it for reading alone, and then fail at the first write with a vague "disk I/O error".
    if (access(file.c_str(), F_OK) == 0 && access(file.c_str(), R_OK | W_OK) != 0) {
        throw DatabaseError(str(path_, " cannot be written: ", std::generic_category().message(errno)));
    }

    connect(SQLITE_OPEN_CREATE, durability);
    transaction([this] {  // also takes the lock, and fails if the file cannot be written
        if (is_as_last_closed()) return;
        if (const auto damage = structure_damage()) report_damage(*damage);
    });
    identity_ = identity_of(path_);
}

void Database::check_in_place() const {
    if (identity_of(path_) != identity_) {
        throw DatabaseError(str(path_, " was removed or replaced while the server ran, so nothing more can be saved"));
    }
}

// The check reads what reached the disk, on a connection that keeps none of it in memory.
Database::~Database() {
    try {
        statements_.clear();
        connection_.reset();  // which writes back the journal, and removes it
        // A file that took this one's place is not this one's to check, nor is the journal beside it.
        if (!sealable_ || identity_of(path_) != identity_) return;
        connect(0, Durability::kill);
        std::string sealed;
        transaction([&] {
            if (!structure_damage()) sealed = fingerprint();  // else the next opening reports it
        });
        statements_.clear();
        connection_.reset();
        std::error_code error;
        if (sealed.empty() || std::filesystem::exists(journal_path(path_), error) || error) return;
        seal(sealed);
    } catch (const std::exception&) {
        // Without a seal the next opening checks the whole structure.
    }
}

void Database::connect(int create, Durability durability) {
    // A relative path that begins with "file:" would be read as a URI.
    const std::filesystem::path file = std::filesystem::absolute(path_);
    sqlite3* connection = nullptr;
    const int result =
        sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | create | SQLITE_OPEN_NOMUTEX, nullptr);
    connection_.reset(connection);
    expect(result, SQLITE_OK);
    // Two servers that start together would otherwise each find the other's passing lock, and both give up.
    sqlite3_busy_timeout(connection, busy_wait_ms);

    static_assert(page_size == 4096);
    // Before anything reads the file: a connection that holds it alone from the start keeps the journal's index in its
    // own memory, and leaves no "-shm" file beside it.
    run("PRAGMA locking_mode = EXCLUSIVE");
    run("PRAGMA page_size = 4096");  // for a new file: one that holds a page keeps its own
    run("PRAGMA journal_mode = WAL");
    run(durability == Durability::power_cut ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    run("PRAGMA journal_size_limit = 4194304");
    run("PRAGMA cache_size = -512");  // in KiB; what is read often is in memory as the map anyway
    run("PRAGMA cell_size_check = ON");
}

// In a broken tree a row may seem never to have existed, and writing to one spreads the damage. On a large world the
// check takes longer than a start may, so it is made when the file is closed, and its verdict is sealed with the
// file's fingerprint. An opening repeats it only when the file differs from the sealed one: after a kill, or when
// anything else has written to it.
std::optional<std::string> Database::structure_damage() {
    std::optional<std::string> damage;
    run("PRAGMA integrity_check(1)", {}, [&](const Row& verdict) {
        const std::string_view text = verdict.bytes(0);
        if (text != "ok") damage = text.substr(text.rfind('\n') + 1);
    });
    return damage;
}

// A seal holds for one opening: from the first change on it says that the file is open, and whatever the run does is
// checked afresh when it closes the file. It is never removed, so that it shows for as long as the folder exists that
// the folder holds a world.
bool Database::is_as_last_closed() {
    std::string sealed;
    std::getline(std::ifstream(seal_path()), sealed);
    sealed.erase(sealed.find_last_not_of(' ') + 1);
    found_unfinished_ = sealed.starts_with(open_mark);  // also if writing it was cut short
    std::error_code error;
    const auto journal = std::filesystem::file_size(journal_path(path_), error);
    if (!error && journal > 0) return false;  // changes of a run that was cut short
    return !sealed.empty() && sealed == fingerprint();
}

// Written in place, padded to its length, and never cut short on purpose; a kill alone cannot lose it, a power cut can
// unless it is synced. A failure leaves the seal as it was, which at worst costs the next opening the long check or
// the notice of a run whose every save failed.
void Database::seal(std::string_view text) const {
    std::string record(text);
    record.resize(seal_length - 1, ' ');
    record += '\n';
    const int file = open(seal_path().c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) return;
    if (pwrite(file, record.data(), record.size(), 0) == static_cast<ssize_t>(record.size())) {
        ftruncate(file, static_cast<off_t>(record.size()));  // an older, longer seal
        if (durability_ == Durability::power_cut) fsync(file);
    }
    close(file);
}

// A closed seal begins with the file's size; one that is open, or was cut short, may stand for anything.
bool Database::sealed_holding_tables(const std::string& path) {
    std::ifstream seal(sealed_path(path));
    if (!seal) return false;
    std::uint64_t bytes = 0;
    return !(seal >> bytes) || bytes > page_size;
}

// Read through the connection's own handle: closing another would drop the locks that it holds.
std::string Database::fingerprint() {
    sqlite3_file* file = nullptr;
    expect(sqlite3_file_control(connection_.get(), "main", SQLITE_FCNTL_FILE_POINTER, &file), SQLITE_OK);
    sqlite3_int64 size = 0;
    expect(file->pMethods->xFileSize(file, &size), SQLITE_OK);
    Digest digest;
    std::vector<unsigned char> chunk(std::size_t{1} << 20);
    for (sqlite3_int64 at = 0; at < size; at += static_cast<sqlite3_int64>(chunk.size())) {
        const auto length =
            static_cast<int>(std::min<sqlite3_int64>(static_cast<sqlite3_int64>(chunk.size()), size - at));
        expect(file->pMethods->xRead(file, chunk.data(), length, at), SQLITE_OK);
        digest.add(chunk.data(), static_cast<std::size_t>(length));
    }
    return digest.text();
}

void Database::run(std::string_view sql, std::initializer_list<Parameter> parameters,
                   const std::function<void(const Row&)>& for_each_row) {
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> statement(compiled(sql), sqlite3_reset);
    int index = 0;
    for (const Parameter& parameter : parameters) {
        expect(std::visit([&](auto value) { return bind(statement.get(), ++index, value); }, parameter), SQLITE_OK);
    }
    int result = SQLITE_OK;
    errno = 0;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
        if (for_each_row) for_each_row(Row(statement.get()));
        errno = 0;
    }
    expect(result, SQLITE_DONE, errno);
}

std::int64_t Database::integer(std::string_view sql) {
    std::int64_t value = 0;
    run(sql, {}, [&](const Row& row) { value = row.integer(0); });
    return value;
}

void Database::transaction(const std::function<void()>& changes) {
    try {
        run("BEGIN IMMEDIATE");
        changes();
        run("COMMIT");
    } catch (...) {
        // Some errors have rolled back already, and then this fails to no harm.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        sealable_ = false;
        throw;
    }
    sealable_ = true;
    mark_open();
}

// Once the file holds something, and never before: a kill while a new file is still empty must leave no sign of a
// world that never was.
void Database::mark_open() {
    if (marked_open_ || integer("SELECT count(*) FROM sqlite_schema") == 0) return;
    seal(open_mark);
    marked_open_ = true;
}

sqlite3_stmt* Database::compiled(std::string_view sql) {
    auto& statement = statements_[sql];
    if (!statement) {
        sqlite3_stmt* fresh = nullptr;
        expect(sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &fresh, nullptr),
               SQLITE_OK);
        statement.reset(fresh);
    }
    return statement.get();
}

void Database::expect(int result, int expected, int step_errno) const {
    if (result == expected) return;
    if (result == SQLITE_BUSY) throw DatabaseError(str(path_, " is in use by another server"));
    const char* const message = sqlite3_errmsg(connection_.get());
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) report_damage(message);
    // SQLite says "disk I/O error" alike for a full disk, a file-size limit and a failing device. It does not always
    // keep the system's error number of a failed write, which is then still that of the step.
    int system_error = 0;
    if ((result & 0xff) == SQLITE_IOERR) system_error = sqlite3_system_errno(connection_.get());
    if ((result & 0xff) == SQLITE_IOERR && system_error == 0) system_error = step_errno;
    if (system_error != 0) {
        throw DatabaseError(str(path_, ": ", message, ": ", std::generic_category().message(system_error)));
    }
    throw DatabaseError(str(path_, ": ", message));
}

void Database::report_damage(std::string_view detail) const {
    throw DatabaseError(str(path_, " is damaged: ", detail, restore_advice));
}

}  // namespace orvane::engine
