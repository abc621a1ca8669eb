#pragma once

#include <string_view>

#include "drive/Game.h"

namespace drive {

// Lays out what is on the screen for a phone, a tall phone and a tablet, and prints a line that starts with
// "FLAW" for each raw key, unfilled placeholder, missing glyph, label that is cut off, and label or control
// that is off the screen. No label is ever set smaller than 18: one that would have to be is cut off.
void Proofread(Game& game, std::string_view shot);

}  // namespace drive
