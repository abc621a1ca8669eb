#pragma once

#include "backend/store/Database.h"

namespace backend {

// A player's row number. It never leaves the backend; the game knows players by their public id.
using PlayerKey = int64_t;

// Makes the tables in a new database. Throws on one that a newer version has written.
void PrepareSchema(Database& database);

}  // namespace backend
