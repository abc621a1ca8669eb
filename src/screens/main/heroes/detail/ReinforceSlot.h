#pragma once

#include "platform/scene/Object.h"

class Image;
class Text;
class Widget;
struct HeroData;

// One of a kind's six reinforcement slots: its stat, with what it gives now and at the next level. In a
// template it is the part <SlotCard/>, or <SlotOffer/> where it is for sale.
class ReinforceSlot : public Component {
public:
    void Bind(Binder& bind) override;

    void Show(const HeroData& hero, int slot, int level);
    // At the player's own level, with the price or the padlock.
    void ShowOffer(const HeroData& hero, int slot);
    void Celebrate();

private:
    Image* _statImg = nullptr;
    Text* _reinforceTitle = nullptr;
    Text* _reinforceInfo1 = nullptr;
    Text* _reinforceInfo2 = nullptr;

    Text* _reinforceLevel = nullptr;
    Widget* _buyButton = nullptr;
    Image* _stoneAttribute = nullptr;
    Text* _reinforceCost = nullptr;
    Object* _reinforceDisable = nullptr;
};
