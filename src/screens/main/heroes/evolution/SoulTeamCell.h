#pragma once

#include "platform/scene/Object.h"

class HeroPortrait;
class SoulChangeUI;
class Text;
struct HeroData;
struct SelectHeroData;

// One pick of the soul exchange. A tap takes it back.
class SoulTeamCell : public Component {
public:
    void Bind(Binder& bind) override;

    void Initialize(const SelectHeroData& entry);
    void ResetData();
    void OnClickedRemove();

private:
    const HeroData* _data = nullptr;
    int _star = 0;
    SoulChangeUI* _soulChangeUI = nullptr;

    HeroPortrait* _portrait = nullptr;
    Text* _count = nullptr;
};
