#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/SceneBuilder.h"

// The sprite of a hero's portrait is named like its model, in another folder.
constexpr std::string_view PORTRAIT_SPRITES = "Image/Character/";
constexpr std::string_view PORTRAIT_MODELS = "Object/Hero/";

// The portraits that the game will show, by the paths of their sprites. The game names them once it has read
// its tables, and a renderer draws them ahead while it has time.
void ExpectPortraits(std::vector<std::string> sprites);
const std::vector<std::string>& ExpectedPortraits();

// The bust of a model, turned a little and seen against nothing. The model says what to show with an object
// named "Portrait": its place is the middle of the picture, and its scale the picture's height.
void BuildPortrait(std::string_view modelPath, Vec2 size, SceneGeometry& geometry,
                   SceneBuilder::Memory& memory);
