#pragma once

#include <string_view>

#include "platform/graphics/SceneGeometry.h"

// The bust of a model, turned a little and seen against nothing. The model says what to show with an object
// named "Portrait": its place is the middle of the picture, and its scale the picture's height.
void BuildPortrait(std::string_view modelPath, Vec2 size, SceneGeometry& geometry);
