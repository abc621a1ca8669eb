#pragma once

#include "platform/scene/Object.h"

class Text;

// The panel of a running dash: the stage reached, and what has been picked up on the way.
class StageDashUI : public Component {
public:
    void SetData(int stage, int reward, int flask);

    void Bind(Binder& bind) override;

private:
    Text* _stage = nullptr;
    Text* _reward = nullptr;
    Text* _flaskValue = nullptr;
};
