#pragma once

#include <filesystem>
#include <string>

#include "backend/client/Client.h"

// The way to the backend at that URL, or without one, to the one in the player's folder, which answers as
// told.
backend::Transport ChooseTransport(const std::filesystem::path& playerFolder, const std::string& backendUrl,
                                   backend::ANSWERS answers = backend::ANSWERS::WHEN_READY);

// Installs the web client, the backend, adverts, sign-in and analytics. Without a URL the backend runs
// inside the game, on a file in the player's folder. Throws std::invalid_argument for a URL that is
// neither HTTPS nor on this machine.
void InstallOnlineServices(const std::filesystem::path& playerFolder, const std::string& backendUrl = "");
