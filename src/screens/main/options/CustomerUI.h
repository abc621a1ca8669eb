#pragma once

#include "core/popups/PopupBase.h"

class Button;
class Text;

// The way to the support site, and to the gems that support may have set aside for this player.
class CustomerUI : public PopupBase {
public:
    void Bind(Binder& bind) override;

    void Contact();
    void CheckReward();

private:
    void OnShow() override;

    Text* _userID = nullptr;
    Button* _contactButton = nullptr;
    Button* _rewardButton = nullptr;
    Object* _unavailableNote = nullptr;
};
