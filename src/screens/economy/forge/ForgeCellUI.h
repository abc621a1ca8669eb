#pragma once

#include "core/Enums.h"
#include "platform/scene/Object.h"

class Button;
class Image;
class Text;
struct CostData;
struct ForgeData;

// One forge upgrade. Its two tracks, one paid in flasks and one in gems, move the same value.
class ForgeCellUI : public Component {
public:
    void Bind(Binder& bind) override;

    void Initialize(const ForgeData& data);
    void ResetValue();
    void LevelUp(MONEY_TYPE type);

private:
    // Null when the track has no further level to sell.
    const CostData* NextCost(MONEY_TYPE track) const;
    void ShowTrack(MONEY_TYPE track, Button& buy, Text& price, Object& maxMark) const;
    void ApplyNewLevel() const;

    const ForgeData* _data = nullptr;

    Image* _icon = nullptr;
    Text* _level = nullptr;
    Text* _title = nullptr;
    Text* _info = nullptr;
    Text* _moneyValue1 = nullptr;
    Text* _moneyValue2 = nullptr;
    Object* _maxObj1 = nullptr;
    Object* _maxObj2 = nullptr;
    Button* _buy1 = nullptr;
    Button* _buy2 = nullptr;
    Object* _tutorial = nullptr;
};
