#pragma once

#include <array>

#include "core/Callbacks.h"
#include "core/popups/PopupBase.h"

class HeroPortrait;
class Text;
struct HeroData;

// Asks before an evolution, showing the copies that go and the one that comes.
class EvolveUI : public PopupBase {
public:
    void Bind(Binder& bind) override;

    // The callback hears only of a yes.
    void Initialize(const HeroData& data, int star, PopupCallback callback);
    void Evolution();
    void BuySoulStone();

private:
    PopupCallback _callback;
    std::array<HeroPortrait*, 3> _before{};
    HeroPortrait* _after = nullptr;
    Text* _soulValue = nullptr;
};
