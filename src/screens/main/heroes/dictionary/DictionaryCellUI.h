#pragma once

#include "platform/scene/Object.h"

class HeroPortrait;
class Text;
struct HeroData;

// One kind in the dictionary. A tap opens its page.
class DictionaryCellUI : public Component {
public:
    void Bind(Binder& bind) override;

    void Initialize(const HeroData& data);
    void OnClickedCellIcon();

private:
    const HeroData* _data = nullptr;
    HeroPortrait* _portrait = nullptr;
    Text* _name = nullptr;
    Object* _noReady = nullptr;
};
