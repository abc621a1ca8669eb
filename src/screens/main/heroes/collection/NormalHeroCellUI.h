#pragma once

#include "core/widgets/HoldRepeat.h"
#include "platform/scene/Object.h"

class Button;
class HeroPortrait;
class Image;
class Text;
struct HeroData;

// A row for a list of normal kinds that also shows those which the player does not own yet.
class NormalHeroCellUI : public Component {
public:
    void Bind(Binder& bind) override;

    void Initialize(const HeroData& data);
    void ResetData();

    void LevelUp();
    void OnClickedDownLevel();
    void OnClickedUpLevel() { _hold.End(); }
    void OnClickedDetail();

private:
    bool IsOwned() const;

    const HeroData* _data = nullptr;
    HoldRepeat _hold;

    HeroPortrait* _portrait = nullptr;
    Image* _starIcon = nullptr;
    Text* _name = nullptr;
    Text* _rareTxt = nullptr;
    Text* _level = nullptr;
    Text* _count = nullptr;
    Text* _powerTxt = nullptr;
    Text* _upgradeCost = nullptr;
    Button* _levelUPButton = nullptr;
};
