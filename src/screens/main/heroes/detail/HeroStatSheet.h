#pragma once

#include "platform/scene/Object.h"

class Text;
struct HeroData;

// The table of a hero's stats. In a template it is the part <StatSheet/>.
class HeroStatSheet : public Component {
public:
    void Bind(Binder& bind) override;

    // With all that the player has put into the kind.
    void Show(const HeroData& hero, int star);
    // As the kind comes.
    void ShowBase(const HeroData& hero);

private:
    Text* _defaultDPSValue = nullptr;
    Text* _hpValue = nullptr;
    Text* _defValue = nullptr;
    Text* _cpValue = nullptr;  // Critical chance.
    Text* _cdValue = nullptr;  // Critical damage.
    Text* _admgValue = nullptr;
    Text* _ignoreDefenceValue = nullptr;
};
