#pragma once

#include <string>

// Runs the game in a window until it quits. Throws when it cannot start. With no URL, the settings choose the
// backend.
void Play(const std::string& playerFolder, const std::string& backendUrl);
