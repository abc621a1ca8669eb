#pragma once

#include "platform/scene/Component.h"

class BossZombie;

// The controller of the daily boss fight.
class BossScene : public Component {
public:
    // Null while there is none.
    static BossZombie* GetBoss();

    // The tests for the end of the fight: a hero has fallen, or a zombie has gone. Each does nothing while no
    // boss scene is open.
    static void PlayerDie();
    static void ZombieDie();
};
