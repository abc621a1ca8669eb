#pragma once

#include "platform/scene/Object.h"

class Text;

// A developers' readout of the display's sizes.
class LogUI : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void Start() override;
    void Update() override;

    Text* _log = nullptr;
    float _time = 0;
};
