#pragma once

#include <string_view>

#include "core/Callbacks.h"
#include "platform/base/Service.h"

class Object;

// What the foundation needs of the layers above it.
class CoreHooks : public Service<CoreHooks> {
public:
    // The boot's turn for the managers of the services, the battle, the backend and the other games.
    virtual void InitializeUpperManagers() = 0;
    virtual void EmptyBattlefield() = 0;
    virtual void LogEvent(std::string_view name) = 0;
    // Shows the terms screen, which calls back once they are accepted.
    virtual void AskForTerms(CloseCallback accepted) = 0;
    // Sets the start screen on that object going.
    virtual void BeginLogin(Object& startScreen) = 0;

    // Whether the play scene is open with its camera on, and not hidden behind a full screen.
    virtual bool IsFieldInView() = 0;
    // The player has closed a reward of auto-play time or fast time, which starts at once.
    virtual void StartAutoPlay() = 0;
    virtual void StartFastMode() = 0;
    // Opens the panel of the maker's other games, if it is ready.
    virtual void ShowMoreGames() = 0;
    // False when that panel was not open.
    virtual bool CloseMoreGames() = 0;
};
