#pragma once

#include "core/Enums.h"
#include "core/popups/PopupBase.h"
#include "platform/base/EnumNames.h"

class Button;
class Image;
class Text;
class Toggle;
struct LevelRewardData;

// The player's profile, the next reward that their level has earned, and the leaderboard of each element.
class LevelUI : public PopupBase {
public:
    static constexpr int FIRST_REWARD_LEVEL = 4;

    // The first level whose reward is still to be taken; the player's own when there is none.
    static int NextRewardLevel();

    void Bind(Binder& bind) override;
    void Close() override;

    // The callback gets false after each claim, and true when the screen closes.
    void Initialize(int level, PopupCallback callback);
    int GetRewardValue() const;
    void GetReward();
    void OnClickedRankUI(ATTRIBUTE_TYPE element);
    void ChangeName();

private:
    void ShowProfile();
    void ShowReward();
    bool CanClaim() const;
    std::string RewardText() const;

    Text* _lvText = nullptr;
    Text* _nickname = nullptr;
    EnumArray<ATTRIBUTE_TYPE, Text*> _stageTxt;
    EnumArray<ATTRIBUTE_TYPE, Object*> _nowObj;

    Object* _reward = nullptr;
    Object* _levelMax = nullptr;
    Text* _rewardTitle = nullptr;
    Text* _rewardText = nullptr;
    Text* _lvCondition = nullptr;
    Image* _icon = nullptr;
    Button* _rewardButton = nullptr;
    Object* _getAni = nullptr;

    EnumArray<ATTRIBUTE_TYPE, Toggle*> _rankTab;
    EnumArray<ATTRIBUTE_TYPE, Object*> _rankStage;
    Object* _loadingObj = nullptr;
    Object* _networkError = nullptr;

    int _lv = 0;
    const LevelRewardData* _data = nullptr;
    PopupCallback _callback;
    // Tells the answer to the latest request from those for tabs that have been left.
    int _rankRequest = 0;
};
