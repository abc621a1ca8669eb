#pragma once

#include <cstddef>
#include <string>

// Upper-case hexadecimal digits, two for each byte, that nobody can guess: for ids and tokens. They come from
// the operating system and take no notice of the game's seed.
std::string SecureRandomHex(std::size_t byteCount);
