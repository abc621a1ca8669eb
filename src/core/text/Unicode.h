#pragma once

#include <string>
#include <string_view>

// The text with every byte that is not well-formed UTF-8 turned into the replacement character.
std::string MendUtf8(std::string_view text);

// Lower-cases the letters of every alphabet, whatever the language of the player's system.
std::string LowerCaseLetters(std::string_view text);
