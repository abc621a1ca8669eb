#pragma once

#include "core/Callbacks.h"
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
