#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

// Boots the process, once: makes every manager in the order in which they need each other, and sets up the
// display. On a handheld it then keeps the picture no wider than the game is designed for.
class ProjectGlobal : public Component {
public:
    static void Initialize();
    static bool IsInitialized() { return _initialized; }
    static bool IsTest() { return false; }

    static void CheckScreenSize();
    // The display's size when it was last checked.
    static Vec2 OriginScreenSize() { return _originScreenSize; }

private:
    void OnCreate() override;
    void Update() override;

    static inline ProjectGlobal* _instance = nullptr;
    static inline bool _initialized = false;
    static inline Vec2 _originScreenSize;

    float _time = 0;
};
