#include "engine/storage/database.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <sqlite3.h>

#include "platform/text.h"

namespace orvane::engine {
namespace {

// Long enough for another server to take the world or let it go, short enough for a refusal to come soon.
constexpr int busy_wait_ms = 200;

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

Database::Database(std::string path, Durability durability) : path_(std::move(path)) {
    // A relative path that begins with "file:" would be read as a URI.
    const std::filesystem::path file = std::filesystem::absolute(path_);
    // SQLite takes a file of one byte for an empty one.
    if (std::error_code error; std::filesystem::file_size(file, error) == 1) report_damage("it is cut short");
    // SQLite would open it for reading alone, and then fail at the first write with a vague "disk I/O error".
    if (access(file.c_str(), F_OK) == 0 && access(file.c_str(), R_OK | W_OK) != 0) {
        throw DatabaseError(str(path_, " cannot be written: ", std::generic_category().message(errno)));
    }

    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    connection_.reset(connection);
    expect(result, SQLITE_OK);
    // Two servers that start together would otherwise each find the other's passing lock, and both give up.
    sqlite3_busy_timeout(connection, busy_wait_ms);

    run("PRAGMA locking_mode = EXCLUSIVE");
    run("PRAGMA journal_mode = WAL");
    run(durability == Durability::power_cut ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    run("PRAGMA journal_size_limit = 4194304");
    run("PRAGMA cache_size = -512");  // in KiB; what is read often is in memory as the map anyway
    run("PRAGMA cell_size_check = ON");
    transaction([this] { check_structure(); });  // also takes the lock, and fails if the file cannot be written
}

// In a broken tree a row may seem never to have existed, and writing to one spreads the damage.
void Database::check_structure() {
    run("PRAGMA integrity_check(1)", {}, [this](const Row& verdict) {
        const std::string_view text = verdict.bytes(0);
        if (text != "ok") report_damage(text.substr(text.rfind('\n') + 1));
    });
}

void Database::run(std::string_view sql, std::initializer_list<Parameter> parameters,
                   const std::function<void(const Row&)>& for_each_row) {
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> statement(compiled(sql), sqlite3_reset);
    int index = 0;
    for (const Parameter& parameter : parameters) {
        expect(std::visit([&](auto value) { return bind(statement.get(), ++index, value); }, parameter), SQLITE_OK);
    }
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
        if (for_each_row) for_each_row(Row(statement.get()));
    }
    expect(result, SQLITE_DONE);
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
        throw;
    }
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

void Database::expect(int result, int expected) const {
    if (result == expected) return;
    if (result == SQLITE_BUSY) throw DatabaseError(str(path_, " is in use by another server"));
    const char* const message = sqlite3_errmsg(connection_.get());
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) report_damage(message);
    throw DatabaseError(str(path_, ": ", message));
}

void Database::report_damage(std::string_view detail) const {
    throw DatabaseError(str(path_, " is damaged: ", detail));
}

}  // namespace orvane::engine
