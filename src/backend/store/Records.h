#pragma once

#include <string>

#include "backend/store/Schema.h"
#include "platform/services/Backend.h"

namespace backend {

// What the backend keeps without looking inside: each player's texts and balances, and the title data that
// the operator sets for everyone.
class Records {
public:
    static constexpr int MAX_KEYS = 32;
    static constexpr int MAX_BYTES = 2 << 20;  // Of all of one player's texts together.

    explicit Records(Database& database) : _database(database) {}

    void SetPlayerData(PlayerKey player, const Backend::Texts& data);
    Backend::Texts PlayerData(PlayerKey player);
    Backend::Texts TitleData();

    Backend::Balances Balances(PlayerKey player);
    // Gives the new balance.
    int ChangeBalance(PlayerKey player, const std::string& currency, int change);

private:
    Database& _database;
};

}  // namespace backend
