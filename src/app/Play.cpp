/*
 * Starts the desktop game in a fixed order, from the resource and player folders through the
 * window and the services to the first scene, then stays in the window's loop until it returns.
 */
#include "app/Play.h"

#include "app/Wiring.h"
#include "desktop/media/MixerAudio.h"
#include "desktop/system/Environment.h"
#include "desktop/system/Heap.h"
#include "desktop/system/PosixFileSystem.h"
#include "desktop/system/SystemClock.h"
#include "desktop/window/GameWindow.h"
#include "platform/Resources.h"
#include "platform/scene/Scenes.h"

void Play(const std::string& playerFolder, const std::string& backendUrl) {
    desktop::TendHeap();
    Resources::SetFolder(desktop::FindResourceFolder());
    if (!FileSystem::Install(std::make_unique<desktop::PosixFileSystem>()).MakeFolder(playerFolder))
        throw std::runtime_error("cannot make the folder " + playerFolder);
    // Declared before the window, so the lock is let go only after the window is destroyed, also
    // when a later step throws.
    const desktop::FolderLock lock(playerFolder);

    Clock::Install(std::make_unique<desktop::SystemClock>());
    desktop::GameWindow window(playerFolder);
    InstallGame(playerFolder, backendUrl);
    Audio::Install(desktop::OpenAudio());

    Scenes::Load("StartScene");
    window.Run();
}
