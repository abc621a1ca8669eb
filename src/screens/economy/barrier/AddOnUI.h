#pragma once

#include "core/popups/PopupBase.h"

class Image;
class Text;

// One turret slot of the defence line, where its turret is levelled up for gems.
class AddOnUI : public PopupBase {
public:
    void Bind(Binder& bind) override;

    void Initialize(int index);
    void ResetData();
    void OnClickedLevelUp();

private:
    bool IsAtMaximum() const;

    int _index = 0;
    Image* _preview = nullptr;
    Text* _lvTxt = nullptr;
    Text* _damageTxt = nullptr;
    Text* _upgradeCostTxt = nullptr;
    Object* _upgradeObj = nullptr;
    Object* _disableObj = nullptr;
};
