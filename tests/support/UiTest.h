/*
 * Shows a template as the screen and plays a finger on it. Each gesture queues its input and runs
 * a frame, so its effect can be checked straight after the call. Show must come first, since names
 * are looked up in its screen.
 */
#pragma once

#include "platform/scene/Input.h"
#include "platform/ui/Widget.h"
#include "support/EngineTest.h"

// The engine with a finger, for tests of widgets. The screen is 720 x 1280, so a canvas unit is a pixel.
class UiTest : public EngineTest {
protected:
    void Show(const std::string& xml) {
        _screen = &Instantiate(xml);
        Step();
    }

    template <class T = Widget>
    T& Named(std::string_view name) const {
        return *_screen->Find(name)->Get<T>();
    }
    Rect RectOf(std::string_view name) const { return Named(name).ScreenRect(); }

    void Press(Vec2 pixel) {
        Input::PushPress(pixel);
        Step();
    }
    void MoveTo(Vec2 pixel) {
        Input::PushMove(pixel);
        Step();
    }
    void Lift() {
        // Lifts where the pointer is, so a drag ends at its last MoveTo.
        Input::PushRelease(Input::Pointer());
        Step();
    }
    void Tap(Vec2 pixel) {
        Press(pixel);
        Lift();
    }
    void Tap(std::string_view name) { Tap(RectOf(name).Center()); }

    Object* _screen = nullptr;
};

// GoogleTest calls this to print a Rect in a failed check, as in "10,20 30x40".
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
}
