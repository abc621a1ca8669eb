#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vector.h"

enum class Key { BACK, ENTER, BACKSPACE, DELETE, LEFT, RIGHT, HOME, END };

// The player's one finger and the keys, as they stand in this frame. Points are pixels from the top left.
//
// The host pushes events whenever they come. Each frame takes them in order, but only up to one press or
// release, so that even a tap shorter than a frame is seen going down and coming up, each at its own point.
class Input {
public:
    static Vec2 Pointer();
    static bool WasPressed();
    // Includes the frame of the press.
    static bool IsHeld();
    static bool WasReleased();
    // Notches; positive away from the player.
    static float Wheel();

    static bool WasKeyPressed(Key key);
    static const std::vector<Key>& Keys();
    static const std::string& TypedText();
    // What the input method is still putting together.
    static const std::string& Composition();

    // Forgets the press and the keys: a finger that is still down counts again only after it has lifted.
    static void Reset();

    // How far a press moves before it is a drag, in pixels.
    static int DragThreshold();
    static void SetDragThreshold(int pixels);

    static void PushPress(Vec2 point);
    static void PushMove(Vec2 point);
    static void PushRelease(Vec2 point);
    static void PushWheel(float notches);
    static void PushKey(Key key);
    static void PushText(std::string text);
    static void PushComposition(std::string text);

private:
    friend class Engine;
    static void Step();
};
