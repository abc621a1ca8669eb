#pragma once

#include "core/popups/PopupBase.h"

class HeroPortrait;
class Text;
struct HeroData;

// Tells what an evolution takes, when the player asks for one that is not possible.
class EvolutionUI : public PopupBase {
public:
    void Bind(Binder& bind) override;

    void Initialize(const HeroData& data, int star, int count, int soul);

private:
    HeroPortrait* _portrait = nullptr;
    Text* _infoTxt = nullptr;
    Text* _count = nullptr;
    Text* _dnaCount = nullptr;
};
