#pragma once

#include <array>
#include <chrono>

#include "core/Enums.h"
#include "platform/base/EnumNames.h"
#include "screens/common/FullScreenPopup.h"

class BossScrollUI;
class Button;
class HeroPortrait;
class Text;

// The daily boss lobby: the four elements with the days on which they are open, each one's list of levels,
// the boss team, and the tickets, which refill while it shows.
class BossUI : public TapEndingPopup<FullScreenPopup> {
public:
    static constexpr int MAX_BOSS_TICKET = 3;
    static constexpr int64_t TICKET_TIME = 7200;

    static bool IsOpen(ATTRIBUTE_TYPE type, std::chrono::sys_seconds time);
    // Whether the element's boss can be fought at this moment.
    static bool IsOpenNow(ATTRIBUTE_TYPE type);
    // The tutorial asks for a boss, and none has been beaten yet.
    static bool IsTutorialTask();

    void OnClickedScroll(ATTRIBUTE_TYPE type);
    void ScrollBack();
    void OnClickedTeamFix();
    void AddGem();
    void AddTicket();

    void Back() override;

    void Bind(Binder& bind) override;

private:
    static constexpr int TEAM_SLOTS = 6;

    void OnOpened() override;
    void Update() override;

    // Locks the elements that are closed today, and leaves a list whose element has closed.
    void ResetLocks();
    void ResetIcon();
    void ResetTeamHand();
    void StepTickets();
    void ShowTicketCount();

    EnumArray<ATTRIBUTE_TYPE, BossScrollUI*> _scroll;
    EnumArray<ATTRIBUTE_TYPE, Button*> _elementBtn;
    EnumArray<ATTRIBUTE_TYPE, Object*> _lock;
    EnumArray<ATTRIBUTE_TYPE, Object*> _tutorialHand;
    Object* _teamHand = nullptr;
    Object* _closeHand = nullptr;
    Object* _titleObj = nullptr;  // The choice of element, which shows while no list does.
    Object* _backObj = nullptr;
    std::array<HeroPortrait*, TEAM_SLOTS> _slot{};
    Text* _powerTxt = nullptr;
    Text* _countTxt = nullptr;
    Text* _time = nullptr;

    float _timer = 0;
};
