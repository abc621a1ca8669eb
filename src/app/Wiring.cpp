/*
 * Joins the player's settings, text, images, online services and layer hooks into a game that the
 * caller can run.
 */
#include "app/Wiring.h"

#include "app/OnlineServices.h"
#include "app/hooks/Hooks.h"
#include "desktop/media/ImageFiles.h"
#include "desktop/text/PangoShaper.h"
#include "platform/services/Settings.h"

void InstallTextAndImages() {
    TextShaper::Install(std::make_unique<desktop::PangoShaper>());
    ImageDecoder::Install(std::make_unique<desktop::SdlImageDecoder>());
}

void InstallGame(const std::string& playerFolder, const std::string& backendUrl) {
    Settings::Load(playerFolder + "/settings.ini");
    InstallTextAndImages();
    // An explicit URL wins over the setting, which can be read here because the settings are
    // loaded first. If both are empty, the backend runs in-process.
    InstallOnlineServices(playerFolder, backendUrl.empty() ? Settings::Get("backend_url") : backendUrl);
    InstallHooks();
}
