#pragma once

#include <string>

// Fonts and image decoding. Neither needs a window.
void InstallTextAndImages();

// All that the game, the drive tool and the whole-game tests have in common: the player's settings, text and
// images, the online services and the hooks between the layers. The resource folder, the device, the clock,
// the sound and the file system are the caller's choice, and come first.
//
// Without `backendUrl`, the setting of that name says where the backend is.
void InstallGame(const std::string& playerFolder, const std::string& backendUrl = "");
