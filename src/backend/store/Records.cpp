/*
 * Stores each player's texts and balances as rows and reads the title texts. SetPlayerData writes
 * before it checks the limits, and ChangeBalance reads before it writes, so both count on a write
 * transaction held by the caller, which can undo a refused save and keeps other writers out in
 * between.
 */
#include "backend/store/Records.h"

#include <algorithm>
#include <array>
#include <limits>

#include "backend/Refusal.h"

namespace backend {
namespace {

constexpr std::array<std::string_view, 3> CURRENCIES = {"CO", "GE", "RE"};

Backend::Texts ReadTexts(Rows rows) {
    Backend::Texts texts;
    while (rows.Next()) texts[rows.Text(0)] = rows.Text(1);
    return texts;
}

}  // namespace

// Merges into what is stored: a key missing from `data` keeps its text and still counts towards
// the limits.
void Records::SetPlayerData(PlayerKey player, const Backend::Texts& data) {
    // Most sections of a save are as they were last time; leaving those alone keeps the flush small.
    for (const auto& [key, value] : data) {
        _database.Run(
            "INSERT INTO player_data VALUES (?, ?, ?) "
            "ON CONFLICT DO UPDATE SET value = excluded.value WHERE value != excluded.value",
            player, key, value);
    }
    // The cast makes length count bytes, not characters: "é" in UTF-8 counts as 2. Without any
    // rows the sum is NULL, which reads as 0.
    Rows total = _database.Query(
        "SELECT count(*), sum(length(CAST(value AS BLOB))) FROM player_data WHERE player = ?", player);
    total.Next();
    Require(total.Number(0) <= MAX_KEYS && total.Number(1) <= MAX_BYTES, "too much player data");
}

Backend::Texts Records::PlayerData(PlayerKey player) {
    return ReadTexts(_database.Query("SELECT key, value FROM player_data WHERE player = ?", player));
}

Backend::Texts Records::TitleData() {
    return ReadTexts(_database.Query("SELECT key, value FROM title_data"));
}

Backend::Balances Records::Balances(PlayerKey player) {
    Backend::Balances balances;
    Rows rows = _database.Query("SELECT currency, amount FROM balances WHERE player = ?", player);
    while (rows.Next()) balances[rows.Text(0)] = static_cast<int>(rows.Number(1));
    return balances;
}

int Records::ChangeBalance(PlayerKey player, const std::string& currency, int change) {
    Require(std::ranges::find(CURRENCIES, currency) != CURRENCIES.end(), "unknown currency");
    // Added in 64 bits, so 2000000000 + 500000000 gives 2500000000 and is refused below instead of
    // wrapping. A currency without a row counts as 0.
    const int64_t balance = int64_t{Balances(player)[currency]} + change;
    if (balance < 0) throw Refusal(BACKEND_ERROR::INSUFFICIENT_FUNDS, "the balance is too low");
    Require(balance <= std::numeric_limits<int>::max(), "the balance would overflow");
    _database.Run("INSERT OR REPLACE INTO balances VALUES (?, ?, ?)", player, currency, balance);
    // The two checks above keep the number between 0 and the largest int, so the cast loses
    // nothing.
    return static_cast<int>(balance);
}

}  // namespace backend
