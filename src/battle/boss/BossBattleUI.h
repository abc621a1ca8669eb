#pragma once

#include "platform/scene/Handle.h"

class BossZombie;
class Image;
class ProgressBar;
class Text;

// The boss's face, name and hit points, at the top of the screen while it is on the field.
class BossBattleUI : public Component {
public:
    void Initialize(const BossZombie& boss);

    void Bind(Binder& bind) override;

private:
    void Update() override;

    Image* _face = nullptr;
    Text* _nameTxt = nullptr;
    Text* _hpTxt = nullptr;
    ProgressBar* _hpBar = nullptr;

    Handle<const BossZombie> _boss;
};
