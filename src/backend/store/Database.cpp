/*
 * Wraps one SQLite connection so that failed calls become exceptions and cleanup follows scope. A
 * query takes a statement from the cache, binds its values in order and steps through the rows;
 * when the Rows object goes, the statement is rewound for its next use. Rows of one literal
 * therefore share one statement, so a second query with it must wait until the first Rows is gone.
 * Transactions run on the same connection and end with their scope.
 */
#include "backend/store/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace backend {
namespace {

// Long enough to wait out an operator's sqlite3 shell or a backup.
constexpr int BUSY_TIMEOUT_MS = 2000;

void Check(sqlite3* connection, int result) {
    if (result != SQLITE_OK) throw DatabaseError(connection);
}

// SQLite would make a new database readable by everybody, and its journals take the database's permissions.
void CreateForItsOwner(const std::filesystem::path& file) {
    // The mode counts only when this call makes the file; an existing one keeps its permissions
    // and its content.
    const int descriptor = open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor >= 0) close(descriptor);  // When it cannot be made, SQLite says why.
}

// The deleter of Rows. It resets instead of finalizing because the Database owns the statement,
// and an unfinished read would otherwise stay open.
void Rewind(sqlite3_stmt* statement) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

}  // namespace

// Message and code belong to the connection's latest call, so build this before any other call on
// it. A throw does so before unwinding rewinds the statement.
DatabaseError::DatabaseError(sqlite3* connection)
    : std::runtime_error(sqlite3_errmsg(connection)), _cause(CauseOf(sqlite3_errcode(connection))) {}

DatabaseError::CAUSE DatabaseError::CauseOf(int result) {
    // For example, SQLITE_IOERR_READ is 266, or 10 + 256; the mask leaves 10, SQLITE_IOERR.
    switch (result & 0xff) {  // The primary code, whether extended codes are on or not.
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return CAUSE::DAMAGE;
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM: return CAUSE::STORAGE;
        default: return CAUSE::OTHER;
    }
}

Rows::Rows(sqlite3_stmt* statement) : _statement(statement, Rewind) {}

void Rows::Bind(int64_t value) {
    // SQLite counts parameters from 1, so `_bound` goes up from 0 before it is used.
    Check(sqlite3_db_handle(_statement.get()), sqlite3_bind_int64(_statement.get(), ++_bound, value));
}

void Rows::Bind(std::string_view value) {
    const char* text = value.empty() ? "" : value.data();  // A null pointer would bind NULL.
    // SQLITE_TRANSIENT makes SQLite copy the text, since the caller's string may be gone by the
    // time the rows are read.
    Check(sqlite3_db_handle(_statement.get()),
          sqlite3_bind_text64(_statement.get(), ++_bound, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

bool Rows::Next() {
    const int result = sqlite3_step(_statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        throw DatabaseError(sqlite3_db_handle(_statement.get()));
    return result == SQLITE_ROW;
}

int64_t Rows::Number(int column) const {
    return sqlite3_column_int64(_statement.get(), column);
}

std::string Rows::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement.get(), column));
    // NULL reads as an empty string, so callers cannot tell the two apart.
    if (!text) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(_statement.get(), column))};
}

Database::Database(const std::filesystem::path& file, ACCESS access) : _connection(nullptr, sqlite3_close) {
    const bool writes = access == ACCESS::READ_WRITE;
    if (writes) CreateForItsOwner(file);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(
        file.c_str(), &connection,
        (writes ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_NOMUTEX,
        nullptr);
    // A failed open can still hand back a connection. Owning it before the check gets it closed
    // when the check throws.
    _connection.reset(connection);
    Check(connection, result);
    sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MS);
    // The writer has made the file a write-ahead log, which lets readers read beside it.
    if (writes) RunScript("PRAGMA journal_mode = WAL");
    // SQLite keeps this setting per connection and ignores it inside a transaction. Without it the
    // schema's REFERENCES may go unchecked.
    RunScript("PRAGMA foreign_keys = ON");
}

void Database::RunScript(Sql script) {
    Check(_connection.get(), sqlite3_exec(_connection.get(), script.Text(), nullptr, nullptr, nullptr));
}

int64_t Database::LastInsertedRow() const {
    return sqlite3_last_insert_rowid(_connection.get());
}

void Database::Verify() {
    // The argument stops the check at the first finding; a sound file gives the single row "ok".
    Rows findings = Query("PRAGMA integrity_check(1)");
    if (findings.Next() && findings.Text(0) != "ok") throw DatabaseError(findings.Text(0));
}

sqlite3_stmt* Database::Prepare(Sql sql) {
    // The key is the literal's address, not its text. Equal texts at two addresses merely get a
    // statement each.
    if (const auto known = _statements.find(sql.Text()); known != _statements.end())
        return known->second.get();
    sqlite3_stmt* statement = nullptr;
    // Only the first statement of the text is compiled, so several at once have to go through
    // RunScript.
    Check(_connection.get(), sqlite3_prepare_v3(_connection.get(), sql.Text(), -1, SQLITE_PREPARE_PERSISTENT,
                                                &statement, nullptr));
    // SQLite will not close a connection with open statements. The map is declared after the
    // connection, so it is destroyed first and finalizes them.
    _statements.try_emplace(sql.Text(), statement, sqlite3_finalize);
    return statement;
}

// The synchronous level cannot change inside a transaction, so it is set before BEGIN. IMMEDIATE
// takes the write lock at once, so a transaction that reads first cannot fail later on getting it.
// Transactions do not nest: a second BEGIN throws.
Transaction::Transaction(Database& database, WRITES writes) : _database(database) {
    switch (writes) {
        case WRITES::NOTHING: database.Run("BEGIN"); break;
        case WRITES::LIGHTLY: database.RunScript("PRAGMA synchronous = NORMAL; BEGIN IMMEDIATE"); break;
        case WRITES::DURABLY: database.RunScript("PRAGMA synchronous = FULL; BEGIN IMMEDIATE"); break;
    }
}

Transaction::~Transaction() {
    sqlite3* connection = _database._connection.get();
    // Autocommit is off while a transaction is open, which includes one whose COMMIT failed.
    // Errors are dropped because a destructor must not throw.
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
    _database.Run("COMMIT");
}

}  // namespace backend
