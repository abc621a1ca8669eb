#pragma once

#include "backend/store/Accounts.h"
#include "backend/store/Leaderboards.h"
#include "backend/store/Records.h"

namespace backend {

// Everything the backend remembers, in one file.
struct Store {
    explicit Store(const std::filesystem::path& file) : database(file) { PrepareSchema(database); }

    Database database;
    Accounts accounts{database};
    Records records{database};
    Leaderboards leaderboards{database};
};

}  // namespace backend
