#pragma once

#include "platform/scene/Object.h"

class Text;

// The caption of a cleared stage: how long it took and what it paid.
class StageResultUI : public Component {
public:
    void Initialize(float time, int coin, int gem, int flask);

    void Bind(Binder& bind) override;

private:
    Text* _timeTxt = nullptr;
    Text* _rewardTxt = nullptr;
    Object* _gem = nullptr;
    Text* _gemValue = nullptr;
    Object* _flask = nullptr;
    Text* _flaskValue = nullptr;
};
