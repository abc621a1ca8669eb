#pragma once

#include <string_view>

#include "platform/math/Vector.h"

class Object;

// The battle's sights and sounds, by the short names that the tables use. An empty or unknown name is
// skipped.
class Effects {
public:
    static constexpr float USUAL_SECONDS = 3;
    // For what is heard many times a second.
    static constexpr float QUIET = 0.5f;

    // "Effect/" + name, for the caller to return to its pool.
    static Object* Take(std::string_view name, Vec3 position);
    // The same, returned by itself.
    static void Show(std::string_view name, Vec3 position, float seconds = USUAL_SECONDS);
    // Shows any pooled object for a while, by its whole path.
    static void ShowObject(std::string_view path, Vec3 position, float seconds);
    // "Sound/" + name.
    static void Play(std::string_view name, Vec3 position, float volume = 1);
};
