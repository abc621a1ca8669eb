#pragma once

#include "drive/Script.h"

namespace drive {

// The field as a player who builds up an army meets it: twelve normal heroes from Create and two special
// ones, each dropped by the game at a random point of its band, and all of them landed. The seed decides
// where.
void FillTheField(Script& script);

}  // namespace drive
