#pragma once

#include "platform/scene/Object.h"

class StageTextUI;
class Text;

// The bar at the top of the play screen: the player's level, the field's combat power and the stage.
class InfoUI : public Component {
public:
    // Redraws all of it.
    void ResetStageUI();
    // Redraws the badge of a level reward that waits.
    void RewardNew();
    void OnClickedLevelUI();

    // The first level whose reward is still to be taken, else the player's own.
    static int GetNextRewardLevel();

    void Bind(Binder& bind) override;

private:
    Text* _lvText = nullptr;
    Text* _powerValue = nullptr;
    StageTextUI* _stageText = nullptr;
    Object* _lvNew = nullptr;
};
