#pragma once

#include "backend/store/Accounts.h"
#include "backend/store/Leaderboards.h"
#include "backend/store/Records.h"

namespace backend {

// Everything the backend remembers, in one file.
struct Store {
    // Only a writer prepares the schema, so a reader comes after one.
    explicit Store(const std::filesystem::path& file, Database::ACCESS access = Database::ACCESS::READ_WRITE)
        : database(file, access) {
        if (access == Database::ACCESS::READ_WRITE) PrepareSchema(database);
    }

    Database database;
    Accounts accounts{database};
    Records records{database};
    Leaderboards leaderboards{database};
};

}  // namespace backend
