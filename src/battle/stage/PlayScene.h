#pragma once

#include "platform/scene/Component.h"

// The controller of the field on which the idle battle runs.
class PlayScene : public Component {
public:
    // What the field reports. Each does nothing while no play scene is open.

    // The defeat test, for a hero that has fallen.
    static void PlayerDie();
    // The clear test, for a zombie that has left the field.
    static void ZombieDie();
    // Redraws the info bar.
    static void ResetInfoUI();
    // The camera's kick at a merge.
    static void StartMergeCamera();

    // Returns everything on the field to the pools; nothing while no play scene is open.
    static void ReleaseSceneAll();

    // The process is quitting or restarting.
    static bool GetExit() { return _exit; }
    static void SetExit(bool value) { _exit = value; }

private:
    static inline bool _exit = false;
};
