#pragma once

#include <array>

#include "core/Enums.h"
#include "core/popups/PopupBase.h"

class Button;
class Text;
class Widget;

// What the screens of auto play and of fast mode have in common: time for an advert, of which three stack, or
// for gems. Adverts are refused while bought time runs, gems while time from the store does, and both while
// the item's package does. A way that bought time shuts gives its place to that time's clock.
class BoosterUI : public PopupBase {
public:
    void Bind(Binder& bind) override;

    // Redraws the pips of the adverts that are still allowed.
    void ResetCount();

protected:
    struct Terms {
        const char* advertQuestion;
        int advertSeconds;
        int gemSeconds;
        int gemPrice;
        int64_t packageSecondsLeft;
    };

    explicit BoosterUI(TIMER_ITEM item) : _item(item) {}

    void OnShow() override;
    void WatchAdvert();
    void BuyWithGems();

private:
    static constexpr int MAX_ADVERTS = 3;

    virtual Terms GetTerms() const = 0;
    void Update() override;

    bool RunsOn(TIMER_ITEM_TYPE source) const;
    bool AllowsAdvert() const;
    bool AllowsGems() const;
    void AddTime(TIMER_ITEM_TYPE source, int seconds);

    const TIMER_ITEM _item;
    Object* _clock = nullptr;
    Text* _remainTxt = nullptr;
    Button* _adBtn = nullptr;
    Text* _adTimeTxt = nullptr;
    std::array<Object*, MAX_ADVERTS> _remain{};
    Widget* _adRemain = nullptr;
    Text* _adRemainTxt = nullptr;
    Button* _gemBtn = nullptr;
    Text* _gemTimeTxt = nullptr;
    Widget* _gemRemain = nullptr;
    Text* _gemRemainTxt = nullptr;
    Text* _gemTxt = nullptr;
    Text* _packTimeTxt = nullptr;
};
