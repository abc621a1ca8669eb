/*
 * Keeps the boards as places in one index and answers requests by reading stretches of it. Submit
 * puts a new best at the end of its value's band; Top and Around work out a first place and its
 * position, and ReadFrom lists the players from there. Submit opens no transaction, so its delete
 * and insert are one change only inside the caller's.
 */
#include "backend/store/Leaderboards.h"

#include <limits>

#include "backend/Refusal.h"

namespace backend {
namespace {

// A board is sorted by one number, the place: every value owns a band of places, better values lower
// ones, and players queue up inside the band as they arrive. Any stretch of a board is then one index range.
constexpr int64_t BAND_SIZE = int64_t{1} << 32;

int64_t BandOf(int64_t value) {
    // Value 5 owns the places from -21474836480 to -17179869185, and value 6 the band just below.
    // Even the largest int stays within 64 bits.
    return -value * BAND_SIZE;
}

}  // namespace

void Leaderboards::Submit(PlayerKey player, const std::string& name, int value) {
    // No stored value compares as less than any number, so a first value passes. An equal one
    // returns here and keeps its earlier place.
    if (_database.Number("SELECT value FROM statistics WHERE player = ? AND name = ?", player, name) >= value)
        return;

    // Deleting first fires the trigger that lowers the old value's tally. It also keeps this
    // statistic out of the count below, so a player with all 16 can still improve one.
    _database.Run("DELETE FROM statistics WHERE player = ? AND name = ?", player, name);
    Require(_database.Number("SELECT count(*) FROM statistics WHERE player = ?", player) < MAX_STATISTICS,
            "too many statistics");
    const int64_t band = BandOf(value);
    const auto last = _database.Number(
        "SELECT place FROM statistics WHERE name = ? AND place >= ? AND place < ? ORDER BY place DESC LIMIT "
        "1",
        name, band, band + BAND_SIZE);
    _database.Run("INSERT INTO statistics VALUES (?, ?, ?, ?)", player, name, value, last ? *last + 1 : band);
}

Backend::Board Leaderboards::Top(const std::string& name, int count) {
    return ReadFrom(name, std::numeric_limits<int64_t>::min(), 0, count);
}

Backend::Board Leaderboards::Around(const std::string& name, const std::string& publicID) {
    Rows own = _database.Query(
        "SELECT value, place FROM statistics "
        "WHERE player = (SELECT key FROM players WHERE public_id = ?) AND name = ?",
        publicID, name);
    if (!own.Next()) return {};
    const int64_t value = own.Number(0);
    const int64_t place = own.Number(1);

    // With nobody better, the sum is still one row, holding NULL, which reads as 0.
    const auto better =
        _database.Number("SELECT sum(players) FROM tallies WHERE name = ? AND value > ?", name, value);
    const auto earlier =
        _database.Number("SELECT count(*) FROM statistics WHERE name = ? AND place >= ? AND place < ?", name,
                         BandOf(value), place);

    int64_t firstPlace = place;
    int shownAhead = 0;
    Rows ahead = _database.Query(
        "SELECT place FROM statistics WHERE name = ? AND place < ? ORDER BY place DESC LIMIT ?", name, place,
        NEIGHBOURS);
    // The rows run away from the player, so the last one read is the place to start from.
    for (; ahead.Next(); ++shownAhead) firstPlace = ahead.Number(0);

    const int position = static_cast<int>(better.value() + earlier.value());
    // Positions count from 0. A player at 7 with two ahead gets five rows from 5; the leader gets
    // three from 0.
    return ReadFrom(name, firstPlace, position - shownAhead, shownAhead + 1 + NEIGHBOURS);
}

Backend::Board Leaderboards::ReadFrom(const std::string& name, int64_t place, int position, int count) {
    Backend::Board board;
    Rows rows = _database.Query(
        "SELECT public_id, players.name, value FROM statistics JOIN players ON key = player "
        "WHERE statistics.name = ? AND place >= ? ORDER BY place LIMIT ?",
        name, place, count);
    while (rows.Next())
        board.push_back({rows.Text(0), rows.Text(1), position++, static_cast<int>(rows.Number(2))});
    return board;
}

}  // namespace backend
