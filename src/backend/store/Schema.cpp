/*
 * Holds the tables as one script and runs it once per file. PrepareSchema reads the version stored
 * in the file, runs the script when it is 0, and commits the tables and the new version together.
 * The triggers follow inserts and deletes on statistics but not updates, so a changed value must
 * be deleted and inserted anew.
 */
#include "backend/store/Schema.h"

namespace backend {
namespace {

// Must equal the user_version that the script sets at its end; if the script's were higher, the
// next start would refuse the file.
constexpr int SCHEMA_VERSION = 1;

// Names may be NULL for many players at once, since UNIQUE does not compare NULLs, while NOCASE
// makes "Ann" and "ANN" the same name. The unique index on (name, place) both stops two players
// from sharing a place and serves the boards' range reads.
constexpr Database::Sql SCHEMA = R"(
    CREATE TABLE players (
        key       INTEGER PRIMARY KEY,
        public_id TEXT NOT NULL UNIQUE,
        name      TEXT UNIQUE COLLATE NOCASE,
        banned    INTEGER NOT NULL DEFAULT 0
    );
    CREATE TABLE identities (
        kind    INTEGER NOT NULL,
        id_hash TEXT NOT NULL,
        player  INTEGER NOT NULL REFERENCES players,
        PRIMARY KEY (kind, id_hash)
    ) WITHOUT ROWID;
    CREATE INDEX identities_of_player ON identities (player);
    CREATE TABLE sessions (
        token_hash TEXT NOT NULL UNIQUE,
        player     INTEGER NOT NULL REFERENCES players,
        expires    INTEGER NOT NULL
    );
    CREATE INDEX sessions_of_player ON sessions (player);
    CREATE TABLE player_data (
        player INTEGER NOT NULL REFERENCES players,
        key    TEXT NOT NULL,
        value  TEXT NOT NULL,
        PRIMARY KEY (player, key)
    );
    CREATE TABLE balances (
        player   INTEGER NOT NULL REFERENCES players,
        currency TEXT NOT NULL,
        amount   INTEGER NOT NULL,
        PRIMARY KEY (player, currency)
    ) WITHOUT ROWID;
    CREATE TABLE title_data (
        key   TEXT PRIMARY KEY,
        value TEXT NOT NULL
    );
    CREATE TABLE statistics (
        player INTEGER NOT NULL REFERENCES players,
        name   TEXT NOT NULL,
        value  INTEGER NOT NULL,
        place  INTEGER NOT NULL,
        PRIMARY KEY (player, name)
    ) WITHOUT ROWID;
    CREATE UNIQUE INDEX statistics_in_order ON statistics (name, place);

    -- How many players hold each value, so that a rank is a short sum and not a count of everyone ahead.
    CREATE TABLE tallies (
        name    TEXT NOT NULL,
        value   INTEGER NOT NULL,
        players INTEGER NOT NULL,
        PRIMARY KEY (name, value)
    ) WITHOUT ROWID;
    CREATE TRIGGER tally_added AFTER INSERT ON statistics BEGIN
        INSERT INTO tallies VALUES (new.name, new.value, 1) ON CONFLICT DO UPDATE SET players = players + 1;
    END;
    CREATE TRIGGER tally_removed AFTER DELETE ON statistics BEGIN
        UPDATE tallies SET players = players - 1 WHERE name = old.name AND value = old.value;
        DELETE FROM tallies WHERE name = old.name AND value = old.value AND players = 0;
    END;

    PRAGMA user_version = 1;
)";

}  // namespace

void PrepareSchema(Database& database) {
    // The write lock comes before the version is read. Of two processes starting on a new file,
    // the second waits, then sees 1 and creates nothing.
    Transaction transaction(database, WRITES::DURABLY);
    const int64_t version = database.Number("PRAGMA user_version").value();
    if (version > SCHEMA_VERSION) throw std::runtime_error("the database was written by a newer version");
    // The CREATE statements would fail on existing tables, hence the test. If one fails midway,
    // the rollback takes the version back to 0 too.
    if (version == 0) database.RunScript(SCHEMA);
    transaction.Commit();
}

}  // namespace backend
