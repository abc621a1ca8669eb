#pragma once

#include "platform/scene/Object.h"

// A developers' readout: keeps the text that it sits on showing the frame rate.
class FPSCheckUI : public Component {
private:
    void Update() override;

    float _deltaTime = 0;
};
