#pragma once

#include <array>
#include <span>

#include "core/popups/PopupBase.h"
#include "core/popups/RewardData.h"
#include "platform/base/EnumNames.h"

class HeroPortrait;
class Image;
class Text;

// Shows what the player has just received: every line ("UI/GetUI"), or one in a whole sentence
// ("UI/TutorialRewardUI"). Each kind has its slot, and one of them doubles for a second line of a kind.
// A reward of auto-play or fast time starts when the popup closes.
class GetUI : public PopupBase {
public:
    static std::string IconPath(const RewardData& data);

    void Bind(Binder& bind) override;

    void Initialize(std::span<const RewardData> list, PopupCallback callback);
    void Initialize(const RewardData& data, PopupCallback callback);
    void Close() override;

private:
    void Reset(PopupCallback callback);
    void SetReward(const RewardData& data);
    void SetSingleReward(const RewardData& data);
    void Show(REWARD_LIST slot, const RewardData& data, std::string_view text);

    EnumArray<REWARD_LIST, Object*> _rewardObj;
    EnumArray<REWARD_LIST, Image*> _icon;
    EnumArray<REWARD_LIST, Text*> _value;
    EnumArray<REWARD_LIST, HeroPortrait*> _portrait;  // In the two slots that can hold a hero.
    bool _auto = false;
    bool _fast = false;
    PopupCallback _callback;
};
