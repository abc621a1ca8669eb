#pragma once

#include "core/Enums.h"
#include "platform/scene/Object.h"

class AchievementUI;
class Button;
class Image;
class ProgressBar;
class Text;
struct AchievementData;

// One achievement. It pays gems whenever its count reaches the target, and each claim moves the target on.
class AchievementCellUI : public Component {
public:
    // An achievement of a single step is over once it is claimed.
    static bool IsFinished(ACHIEVEMENT achievement);

    void Bind(Binder& bind) override;

    void Initialize(ACHIEVEMENT achievement);
    void ResetValue();
    bool IsReward() const;
    void GetReward();

private:
    void Update() override;

    Image* _icon = nullptr;
    Text* _titleTxt = nullptr;
    Text* _valueTxt = nullptr;
    Text* _rewardTxt = nullptr;
    ProgressBar* _fillImg = nullptr;
    Button* _rewardBtn = nullptr;

    AchievementUI* _ui = nullptr;
    const AchievementData* _data = nullptr;
    ACHIEVEMENT _achievement = ACHIEVEMENT::REFILL;
    int _value = 0;
    int64_t _max = 0;
};
