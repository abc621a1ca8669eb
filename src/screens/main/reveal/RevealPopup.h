#pragma once

#include <string_view>

#include "core/popups/PopupBase.h"

class RevealView;
struct HeroData;

// A reveal that shows its hero at once. For its first second nothing closes it, so that a finger that is
// still busy on the field cannot wipe it away unseen.
class RevealPopup : public PopupBase {
public:
    void Close() override;

    void Bind(Binder& bind) override;

protected:
    // Null for an unknown id, which shows no hero.
    const HeroData* Reveal(std::string_view id, CloseCallback callback);
    // The player is closing it, and the callback comes next.
    virtual void OnClosing() {}

private:
    void Update() override;

    RevealView* _view = nullptr;
    CloseCallback _callback;
    float _timer = 0;
    bool _endAni = false;
};
