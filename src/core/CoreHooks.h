#pragma once

#include "platform/base/Service.h"

// What the foundation needs of the layers above it.
class CoreHooks : public Service<CoreHooks> {
public:
    // Whether the play scene is open with its camera on, and not hidden behind a full screen.
    virtual bool IsFieldInView() = 0;
    // The player has closed a reward of auto-play time or fast time, which starts at once.
    virtual void StartAutoPlay() = 0;
    virtual void StartFastMode() = 0;
    // Opens the panel of the maker's other games, if it is ready.
    virtual void ShowMoreGames() = 0;
};
