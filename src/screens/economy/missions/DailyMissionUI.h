/*
 * Declares the daily mission popup, with its widgets held in arrays indexed by mission and its
 * payout kept static.
 */
#pragma once

#include "core/Enums.h"
#include "platform/base/EnumNames.h"
#include "screens/common/BannerPopup.h"

class Button;
class ProgressBar;
class Text;

// The day's four missions. Each pays its gems once, doubled after an advert.
class DailyMissionUI : public BannerPopup {
public:
    void Bind(Binder& bind) override;

    void OnClickedReward(DAILY_MISSION mission);
    void OnClickedADReward(DAILY_MISSION mission);
    // Static, so the payout needs no popup object once the advert is over.
    static void AdReward(DAILY_MISSION mission) { Claim(mission, 2); }
    static void CheckEvent(DAILY_MISSION mission);

private:
    template <class T>
    using PerMission = EnumArray<DAILY_MISSION, T*>;

    void OnOpened() override;
    void Update() override;

    static bool IsClaimable(DAILY_MISSION mission);
    // Multiplies the mission's gems by times, or does nothing if the mission is not claimable.
    static void Claim(DAILY_MISSION mission, int times);

    PerMission<Text> _title{}, _value{}, _rewardValue{};
    PerMission<Button> _reward{}, _adReward{};
    PerMission<Object> _complete{};
    PerMission<ProgressBar> _fillImg{};
};
