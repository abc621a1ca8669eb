#pragma once

#include <string>

#include "core/popups/PopupBase.h"

class Button;
class RevealView;
class Text;
struct HeroData;

// The outcome of a recruitment, after a moment of suspense. A hero who declined can be tried again, or
// bought, right here.
class ScoutAniUI : public PopupBase {
public:
    static constexpr float TRY_WAIT = 1;

    void Bind(Binder& bind) override;
    // Does nothing until the outcome is shown.
    void Close() override;

    void Initialize(int index, const std::string& id, bool success, float waitTimer, CloseCallback callback);
    void OnClickedFree();
    void OnClickedBuy();
    // A touch anywhere closes a success.
    void OnTouched();

private:
    void Show(bool success, float wait);
    Sequence ShowOutcome(bool success, float wait);

    RevealView* _view = nullptr;
    Object* _load = nullptr;
    Object* _failObj = nullptr;
    Object* _adBtn = nullptr;
    Button* _freeBtn = nullptr;
    Text* _free = nullptr;
    Text* _gem = nullptr;

    const HeroData* _data = nullptr;
    int _index = 0;
    bool _complete = false;
    CloseCallback _callback;
};
