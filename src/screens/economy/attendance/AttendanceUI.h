#pragma once

#include <array>

#include "core/popups/PopupBase.h"
#include "state/UserManager.h"

class Image;
class Text;
struct AttendanceData;

// The week of daily gifts: today's claim when a new day has come, and otherwise a calendar to look at.
class AttendanceUI : public PopupBase {
public:
    void Bind(Binder& bind) override;

    // With `reward` it offers today's gift.
    void Initialize(bool reward);
    void OnClickedReward(bool ad);
    void AdReward();
    void GetReward(int value, bool popup);

private:
    template <class T>
    using PerDay = std::array<T*, UserManager::ATTENDANCE_DAYS>;

    bool IsClaimable() const { return !_reward && _data && !UserManager::GetAttendanceReward(); }

    PerDay<Object> _check{}, _today{};
    PerDay<Image> _icon{};
    PerDay<Text> _dayTxt{}, _rewardTitle{}, _rewardValue{};
    Object* _rewardObj = nullptr;
    Object* _adObj = nullptr;
    Object* _closeObj = nullptr;

    const AttendanceData* _data = nullptr;
    bool _reward = false;  // This showing is only the calendar.
};
