#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(sqlite3* connection);
    explicit DatabaseError(const std::string& damage) : std::runtime_error(damage), _cause(CAUSE::DAMAGE) {}

    // The file is broken, as opposed to busy, full or out of reach.
    bool IsDamage() const { return _cause == CAUSE::DAMAGE; }
    // The disk is full, or the file or its folder cannot be written.
    bool IsStorage() const { return _cause == CAUSE::STORAGE; }

private:
    enum class CAUSE { DAMAGE, STORAGE, OTHER };
    static CAUSE CauseOf(int result);

    CAUSE _cause;
};

// The rows of one statement, read with `while (rows.Next())`.
class Rows {
public:
    explicit Rows(sqlite3_stmt* statement);

    void Bind(int64_t value);
    void Bind(std::string_view value);

    bool Next();
    int64_t Number(int column) const;
    std::string Text(int column) const;

private:
    std::unique_ptr<sqlite3_stmt, void (*)(sqlite3_stmt*)> _statement;
    int _bound = 0;
};

// One SQLite connection. Statements are string literals, prepared once; values only ever reach them as
// bound parameters.
class Database {
public:
    class Sql {
    public:
        consteval Sql(const char* text) : _text(text) {}
        const char* Text() const { return _text; }

    private:
        const char* _text;
    };

    enum class ACCESS { READ_WRITE, READ_ONLY };

    // A database opened to be read only has to exist.
    explicit Database(const std::filesystem::path& file, ACCESS access = ACCESS::READ_WRITE);

    void RunScript(Sql script);

    template <class... Values>
    Rows Query(Sql sql, const Values&... values) {
        Rows rows(Prepare(sql));
        (rows.Bind(values), ...);
        return rows;
    }

    template <class... Values>
    void Run(Sql sql, const Values&... values) {
        Query(sql, values...).Next();
    }

    // The first column of the first row, if there is one.
    template <class... Values>
    std::optional<int64_t> Number(Sql sql, const Values&... values) {
        Rows rows = Query(sql, values...);
        return rows.Next() ? std::optional(rows.Number(0)) : std::nullopt;
    }

    int64_t LastInsertedRow() const;

    // Reads the whole file, and throws if any of it is damaged.
    void Verify();

private:
    friend class Transaction;

    sqlite3_stmt* Prepare(Sql sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> _statements;
};

enum class WRITES {
    NOTHING,
    // Outlives the process, but a power cut may take it back. Spares the wait for the disk.
    LIGHTLY,
    // On the disk before the commit returns.
    DURABLY,
};

// Rolls back unless it is committed.
class Transaction {
public:
    Transaction(Database& database, WRITES writes);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Database& _database;
};

}  // namespace backend
