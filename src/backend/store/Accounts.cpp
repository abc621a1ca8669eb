/*
 * Keeps players, their logins and their sessions in the database, and throws a Refusal when a
 * request cannot be granted. Identify finds or makes the player behind a login, OpenSession gives
 * that player a token, and Authenticate turns the token back into the player on later requests.
 * Login ids and tokens are stored only as hashes. No method opens a transaction, so a caller that
 * needs several statements to hold together has to provide one.
 */
#include "backend/store/Accounts.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <sodium.h>

#include "backend/Refusal.h"
#include "platform/base/SecureRandom.h"

namespace backend {
namespace {

constexpr std::size_t TOKEN_BYTES = 32;
constexpr std::size_t PUBLIC_ID_BYTES = 8;
constexpr int MAX_SESSIONS = 8;
constexpr int MAX_NAME_CHARACTERS = 32;

// A guest who links a phone account holds two custom ids.
constexpr int MAX_CUSTOM_IDS = 8;

// Uses no key or salt, so equal input gives equal text and a row can be found by its hash.
// Changing the result in any way would cut off every stored login and session.
std::string Hash(const std::string& secret) {
    std::array<unsigned char, crypto_generichash_BYTES> hash;
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(secret.data()),
                       secret.size(), nullptr, 0);
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

bool IsFitToShow(const std::string& name) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx and are not counted. "é"
    // is C3 A9 and counts once, so 32 of them fit although they take 64 bytes.
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    const auto isControl = [](unsigned char byte) { return byte < 0x20 || byte == 0x7F; };
    return !name.empty() && std::ranges::count_if(name, startsCharacter) <= MAX_NAME_CHARACTERS &&
           std::ranges::none_of(name, isControl);
}

}  // namespace

Accounts::Accounts(Database& database) : _database(database) {
    // A positive result only means that the library was already started.
    if (sodium_init() < 0) throw std::runtime_error("cannot start the hashing library");
}

PlayerKey Accounts::Identify(Backend::IDENTITY kind, const std::string& id, bool create) {
    if (const auto owner = FindOwner(kind, id)) {
        RefuseIfBanned(*owner);
        return *owner;
    }
    if (!create) throw Refusal(BACKEND_ERROR::ACCOUNT_NOT_FOUND, "no account has this login");

    _database.Run("INSERT INTO players (public_id) VALUES (?)", SecureRandomHex(PUBLIC_ID_BYTES));
    // Has to be read before AddIdentity inserts a row of its own.
    const PlayerKey player = _database.LastInsertedRow();
    AddIdentity(player, kind, id);
    return player;
}

void Accounts::Link(PlayerKey player, Backend::IDENTITY kind, const std::string& id) {
    const bool custom = kind == Backend::IDENTITY::CUSTOM;
    // The owner is looked up before the limit is checked, so a repeated link succeeds even for a
    // player who already has the full number.
    if (const auto owner = FindOwner(kind, id)) {
        if (*owner == player) return;  // A resend whose first answer was lost.
        throw Refusal(
            custom ? BACKEND_ERROR::LINKED_IDENTIFIER_CLAIMED : BACKEND_ERROR::LINKED_ACCOUNT_CLAIMED,
            "this login belongs to another account");
    }
    const auto linked = _database.Number("SELECT count(*) FROM identities WHERE player = ? AND kind = ?",
                                         player, static_cast<int>(kind));
    if (linked >= (custom ? MAX_CUSTOM_IDS : 1)) {
        throw Refusal(BACKEND_ERROR::ACCOUNT_ALREADY_LINKED, "the account already has a login of this kind");
    }
    AddIdentity(player, kind, id);
}

std::string Accounts::OpenSession(PlayerKey player, std::chrono::sys_seconds now) {
    std::string token = SecureRandomHex(TOKEN_BYTES);
    // Inserted before the clean-up, so that the new session counts among the newest. With a ninth
    // session, OFFSET skips the 8 newest rows and the oldest is deleted. LIMIT -1 means no limit
    // and is there because SQLite takes no OFFSET without a LIMIT.
    _database.Run("INSERT INTO sessions VALUES (?, ?, ?)", Hash(token), player,
                  (now + SESSION_LIFETIME).time_since_epoch().count());
    _database.Run(
        "DELETE FROM sessions WHERE rowid IN "
        "(SELECT rowid FROM sessions WHERE player = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
        player, MAX_SESSIONS);
    return token;
}

PlayerKey Accounts::Authenticate(const std::string& token, std::chrono::sys_seconds now) {
    Rows session = _database.Query("SELECT player, expires FROM sessions WHERE token_hash = ?", Hash(token));
    if (!session.Next()) throw Refusal(BACKEND_ERROR::NOT_AUTHENTICATED, "not logged in");
    // The moment of expiry itself is already too late: a session that expires at 1000 passes at
    // 999 and is refused at 1000.
    if (session.Number(1) <= now.time_since_epoch().count()) {
        throw Refusal(BACKEND_ERROR::TOKEN_EXPIRED, "the session has expired");
    }
    const PlayerKey player = session.Number(0);
    // Checked on every request, so a ban also stops sessions that were opened before it.
    RefuseIfBanned(player);
    return player;
}

Backend::Account Accounts::Describe(PlayerKey player) {
    Rows row = _database.Query("SELECT public_id, name FROM players WHERE key = ?", player);
    // The result is not checked, so the key must belong to an existing player.
    row.Next();
    return {.playerID = row.Text(0), .displayName = row.Text(1)};
}

// The player's own row is left out of the search, so setting the same name again succeeds.
void Accounts::SetDisplayName(PlayerKey player, const std::string& name) {
    // An unfit name is answered like a taken one: the player is asked for another, where an invalid
    // request would only be sent again.
    if (!IsFitToShow(name) ||
        _database.Number("SELECT 1 FROM players WHERE name = ? AND key != ?", name, player)) {
        throw Refusal(BACKEND_ERROR::NAME_NOT_AVAILABLE, "this name is not available");
    }
    _database.Run("UPDATE players SET name = ? WHERE key = ?", name, player);
}

// Empty when nobody has this login. The kind is part of the match, so the same id under two kinds
// is two separate logins.
std::optional<PlayerKey> Accounts::FindOwner(Backend::IDENTITY kind, const std::string& id) {
    return _database.Number("SELECT player FROM identities WHERE kind = ? AND id_hash = ?",
                            static_cast<int>(kind), Hash(id));
}

void Accounts::AddIdentity(PlayerKey player, Backend::IDENTITY kind, const std::string& id) {
    // The kind is stored as its number, so renumbering IDENTITY would change the meaning of
    // existing rows.
    _database.Run("INSERT INTO identities VALUES (?, ?, ?)", static_cast<int>(kind), Hash(id), player);
}

void Accounts::RefuseIfBanned(PlayerKey player) {
    // A key without a row gives an empty optional, which also differs from 0, so an unknown player
    // is refused too.
    if (_database.Number("SELECT banned FROM players WHERE key = ?", player) != 0) {
        throw Refusal(BACKEND_ERROR::ACCOUNT_BANNED, "this account is banned");
    }
}

}  // namespace backend
