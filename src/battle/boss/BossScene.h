#pragma once

#include "platform/scene/Handle.h"

class BossZombie;
class Text;

// The controller of the daily boss fight: the boss team in a row, the boss with one wave of minions, and a
// clock. The first of the boss's death, the team's, the clock and giving up decides, and the result's popup
// leads back to the play scene.
class BossScene : public Component {
public:
    static constexpr float MAX_TIME = 50;

    // Null while there is none.
    static BossZombie* GetBoss();
    static void SetBoss(BossZombie& boss);

    // The tests for the end of the fight: a hero has fallen, or a zombie has gone. Each does nothing while no
    // boss scene is open.
    static void PlayerDie();
    static void ZombieDie();

    // Only the first call counts, and a boss that is already dead makes it a win.
    void EndBossPlay(bool success);
    // Asks whether to give up.
    void OnClickedGiveUp();

    void Bind(Binder& bind) override;

private:
    void OnShow() override;
    void Start() override;
    void Update() override;
    void OnQuit() override { _load = true; }
    void OnHide() override;

    static inline BossScene* _instance = nullptr;

    Text* _timeTxt = nullptr;

    float _timer = 0;
    // The fight has ended.
    bool _load = false;
    Handle<Object> _map;
    Handle<BossZombie> _bossZombie;
};
