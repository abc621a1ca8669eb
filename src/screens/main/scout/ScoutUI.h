#pragma once

#include <array>

#include "screens/common/FullScreenPopup.h"

class Button;
class Image;
class Text;
struct HeroData;

// Recruitment: two heroes on offer, to be won by chance or bought with gems, and tickets that bring two
// others.
class ScoutUI : public TapEndingPopup<FullScreenPopup> {
public:
    static constexpr int MAX_RESET_TICKET = 3;
    static constexpr int64_t TICKET_TIME = 14400;

    // Opens the screen on the stored offers.
    static void Open();

    void Bind(Binder& bind) override;
    void Close() override;

    // Puts a hero on offer in that slot, and shows it.
    void Initialize(const HeroData* data, int index);
    void OnClickedFree(int index);
    // One try; with `chance` it is twice as likely to win.
    void ClickedFree(int index, bool chance);
    void OnClickedBuy(int index);
    void Complete(int index);
    void ResetScoutHero();

    // The result popup takes this screen's place until it closes.
    void ScoutAniStart(int index, float waitTimer, bool success);
    static void ScoutAniCloseCallback() { Open(); }

    void OnClickedInfo(int index);
    void OnClickedAddMoney();
    void CheckResetCount();
    void ResetHand();

private:
    template <class T>
    using PerSlot = std::array<T*, 2>;

    void OnOpened() override { CheckResetCount(); }
    void Update() override;

    void ShowStatus(int index);
    void DrawNewOffers();

    PerSlot<Text> _name{}, _attributeTxt{}, _infoTxt{}, _chance{}, _free{}, _gem{};
    PerSlot<Image> _preview{}, _star{}, _attribute{};
    PerSlot<Object> _scoutButton{}, _success{}, _adBtn{};
    PerSlot<Button> _freeBtn{};

    Text* _ticket = nullptr;
    Text* _timeTxt = nullptr;
    Button* _resetBtn = nullptr;
    Object* _hand = nullptr;
    Object* _handFree = nullptr;
};
