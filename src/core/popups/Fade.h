#pragma once

#include "core/Callbacks.h"
#include "platform/scene/Component.h"

class Widget;

// The black curtain over the whole screen. A fade takes a second, between its two delays. After a fade out
// the curtain stays; after a fade in it hides itself.
class Fade : public Component {
public:
    void Bind(Binder& bind) override;

    void SetIn(float startDelay, float endDelay, FadeFinishCallback callback);
    void SetOut(float startDelay, float endDelay, FadeFinishCallback callback);
    bool IsFinished() const { return !_in && !_out; }

private:
    void Update() override;

    void Begin(bool out, float startDelay, float endDelay, FadeFinishCallback callback);
    void Finish();
    void Redraw();

    Widget* _image = nullptr;
    float _value = 0;
    bool _in = false;
    bool _out = false;
    float _startDelay = 0;
    float _endDelay = 0;
    FadeFinishCallback _callback;
};
