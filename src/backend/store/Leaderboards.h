#pragma once

#include <string>

#include "backend/store/Schema.h"
#include "platform/services/Backend.h"

namespace backend {

// Each player's best value of each statistic, in order. Of two equal values, the one reached first ranks
// higher.
class Leaderboards {
public:
    static constexpr int MAX_STATISTICS = 16;  // For one player.
    static constexpr int NEIGHBOURS = 2;       // On either side of the player.

    explicit Leaderboards(Database& database) : _database(database) {}

    // A value below the player's best changes nothing. Values are never negative.
    void Submit(PlayerKey player, const std::string& name, int value);
    Backend::Board Top(const std::string& name, int count);
    // Empty when the player has no value yet.
    Backend::Board Around(const std::string& name, const std::string& publicID);

private:
    Backend::Board ReadFrom(const std::string& name, int64_t place, int position, int count);

    Database& _database;
};

}  // namespace backend
