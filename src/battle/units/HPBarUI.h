#pragma once

#include "platform/scene/Component.h"

class ProgressBar;

// The health bar over a unit or a segment of the line. It shows only between full and empty.
class HPBarUI : public Component {
public:
    void SetHP(float rate);

    void Bind(Binder& bind) override;

private:
    Object* _body = nullptr;
    ProgressBar* _bar = nullptr;
};

using BarrierHPUI = HPBarUI;
