#pragma once

#include "platform/scene/Component.h"

// Sets how far a finger moves before it drags, as a length on the glass, whatever the display's density.
class TouchSensitive : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OnCreate() override;

    float _dragThresholdCM = 0.5f;
};
