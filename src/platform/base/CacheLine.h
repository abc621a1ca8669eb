#pragma once

#include <cstddef>

// The unit in which memory reaches the processor. What a frame reads of each of the many things that it
// steps, such as figures, units and shots, starts on one, so that it spans as few of them as it can.
inline constexpr std::size_t CACHE_LINE = 64;
