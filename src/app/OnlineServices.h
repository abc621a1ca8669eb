#pragma once

#include <filesystem>
#include <string>

// Installs the web client, the backend, adverts, sign-in and analytics. Without a URL the backend runs
// inside the game, on a file in the player's folder. Throws std::invalid_argument for a URL that is
// neither HTTPS nor on this machine.
void InstallOnlineServices(const std::filesystem::path& playerFolder, const std::string& backendUrl = "");
