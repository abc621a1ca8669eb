#pragma once

#include <concepts>

#include "core/Callbacks.h"
#include "platform/scene/Input.h"
#include "platform/scene/Object.h"

class CanvasGroup;

// The base of every screen that `PopupManager` opens: what the back key does to it, how it closes, and how
// it fades. Templates may call `Close` and `Back`.
class PopupBase : public Component {
public:
    void Bind(Binder& bind) override;

    virtual void Back();
    // Returns the screen to its pool.
    virtual void Close();

    // Sequences for the screen to `Run`. If it is hidden first, they end without calling back.
    virtual Sequence OpenFadeAnimation(float delay, PopupFinishCallback callback);
    virtual Sequence CloseFadeAnimation(PopupFinishCallback callback);
    Sequence OpenSlideAnimation(Object* panel, PopupFinishCallback callback);
    Sequence CloseSlideAnimation(Object* panel, PopupFinishCallback callback);

protected:
    // Found or added on first use, so a screen's own `OnCreate` has no base to remember.
    CanvasGroup& Group();

private:
    CanvasGroup* _group = nullptr;
};

// A screen whose closing tap ends there: it cannot go on to press or drag what the screen covered.
template <class Base>
requires std::derived_from<Base, PopupBase>
class TapEndingPopup : public Base {
public:
    void Close() override {
        Base::Close();
        Input::Reset();
    }
};
