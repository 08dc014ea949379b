#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace orvane::engine {

// What to do about damage that keeps a world from starting: nothing in it can be trusted to mend it.
inline constexpr std::string_view restore_advice = "; restore the world folder from a backup";

// The message names the file and what went wrong.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a completed transaction is sure to outlast. Neither ever leaves a part of one.
enum class Durability { kill, power_cut };

// An SQLite file, held against every other user for as long as it is open. Every failure throws DatabaseError.
class Database {
public:
    using Parameter = std::variant<std::int64_t, std::string_view>;

    // Valid during the call that it is handed to.
    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : statement_(statement) {}
        std::int64_t integer(int column) const;
        std::string_view bytes(int column) const;

    private:
        sqlite3_stmt* statement_;
    };

    // Creates a file that is missing, and refuses one whose structure is damaged.
    explicit Database(std::string path, Durability = Durability::power_cut);

    // Checks the structure once more and seals the file, so that the next opening can trust a file that nothing has
    // touched since; unless the last transaction failed, or it was left open by mark_unfinished().
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // `sql` is one statement, and a literal: it is compiled once and known by its text from then on.
    void run(std::string_view sql, std::initializer_list<Parameter> = {},
             const std::function<void(const Row&)>& for_each_row = {});

    // The first column of the first row.
    std::int64_t integer(std::string_view sql);

    // All that `changes` runs reaches the disk, or none of it.
    void transaction(const std::function<void()>& changes);

    const std::string& path() const { return path_; }

    // Throws unless the path still names the file that was opened: a file removed or replaced meanwhile would take
    // every later change with it where nobody finds it.
    void check_in_place() const;

    // Whether the seal found at the opening showed a run that was never closed whole: cut short by a kill, or ended
    // after a failed transaction.
    bool found_unfinished() const { return found_unfinished_; }

    // Keeps the seal open at the closing, as after a failed transaction, until the next transaction succeeds.
    void mark_unfinished() { sealable_ = false; }

    // Whether the file at `path` held a world, as its seal shows: one that held a table when it was last closed, or
    // one that was never closed whole. Changes nothing.
    static bool sealed_holding_tables(const std::string& path);

    // The files that SQLite keeps beside the database at `path` while it is open.
    static std::string journal_path(const std::string& path) { return path + "-wal"; }
    static std::string shared_memory_path(const std::string& path) { return path + "-shm"; }

private:
    struct Release {
        void operator()(sqlite3*) const;
        void operator()(sqlite3_stmt*) const;
    };

    void connect(int create, Durability);
    std::optional<std::string> structure_damage();
    bool is_as_last_closed();
    void seal(std::string_view text) const;
    void mark_open();
    std::string fingerprint();
    std::string seal_path() const { return sealed_path(path_); }
    static std::string sealed_path(const std::string& path) { return path + "-sealed"; }
    sqlite3_stmt* compiled(std::string_view sql);
    void expect(int result, int expected, int step_errno = 0) const;  // the errno that a step left
    [[noreturn]] void report_damage(std::string_view detail) const;

    std::string path_;
    Durability durability_;
    std::unique_ptr<sqlite3, Release> connection_;
    std::map<std::string_view, std::unique_ptr<sqlite3_stmt, Release>> statements_;
    std::pair<std::uint64_t, std::uint64_t> identity_{};  // device and inode
    bool found_unfinished_ = false;
    bool marked_open_ = false;
    bool sealable_ = true;
};

}  // namespace orvane::engine
