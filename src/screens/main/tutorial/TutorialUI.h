#pragma once

#include "core/Enums.h"
#include "platform/scene/Object.h"

class Button;
class ProgressBar;
class Text;
struct TutorialData;

// The bar that gives the new player one task after another, each with a reward. Any step's counter may grow
// early, so a task can be done before it is set. `PlayScene::TutorialUI` hands the bar out.
class TutorialUI : public Component {
public:
    // Counts one more towards a step, or raises its counter to `count`. After the tutorial they do nothing.
    void TutorialCheck(TUTORIAL_LIST mission);
    void TutorialCheck(TUTORIAL_LIST mission, int count);

    bool TutorialComplete() const;
    // Whether the task on show is done and its reward waits.
    bool CurrentComplete() const { return _currentComplete; }

    // Redraws the bar.
    void ResetData();
    void GetReward();

    void Bind(Binder& bind) override;

private:
    void OnShow() override { SetUp(); }

    void SetUp();
    void OnRewardSeen();

    TUTORIAL_LIST _current = TUTORIAL_LIST::COMPLETE;
    const TutorialData* _data = nullptr;
    bool _currentComplete = false;

    Text* _infoTxt = nullptr;
    ProgressBar* _progress = nullptr;
    Button* _getBtn = nullptr;
};
