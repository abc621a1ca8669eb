#pragma once

#include "platform/scene/Component.h"

// Fades the widget of its object, with everything in it, as one.
class CanvasGroup : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);

    void Bind(Binder& bind) override;

private:
    void OnCreate() override;

    float _alpha = 1;
};
