/*
 * Brings the game up in a fixed order and then watches the display's size. The first Initialize
 * makes the component that carries the watch, starts the managers, loads the settings before the
 * language is chosen from them, and lets the upper layers follow once the foundation stands. From
 * then on Update calls CheckScreenSize when the size has changed, looking about once a second.
 */
#include "core/boot/ProjectGlobal.h"

#include <locale>
#include <string>
#include <utility>
#include <vector>

#include "core/CoreHooks.h"
#include "core/OptionManager.h"
#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "core/resources/ResourceManager.h"
#include "core/sound/SoundManager.h"
#include "core/text/StringManager.h"
#include "platform/graphics/Portrait.h"
#include "platform/scene/Time.h"
#include "platform/services/Device.h"
#include "platform/template/Binder.h"

REGISTER_COMPONENT(ProjectGlobal);

namespace {

constexpr int FRAME_RATE = 60;
constexpr int WIDEST_PICTURE = 720;
constexpr float SCREEN_CHECK_INTERVAL = 1;

// Each hero's portrait is drawn from its model, which takes a while, so the renderer draws them ahead: those
// of the hero table and nothing else that lies among the models.
void ExpectHeroPortraits() {
    std::vector<std::string> portraits;
    for (const HeroData* hero : DataManager::GetHeroData())
        portraits.push_back(std::string(PORTRAIT_SPRITES) + hero->_icon);
    ExpectPortraits(std::move(portraits));
}

}  // namespace

void ProjectGlobal::Initialize() {
    if (_instance) return;
    _instance = &FindOrCreateManager<ProjectGlobal>("ProjectGlobal");
    _initialized = true;
    // Tables and saves have the same decimal point in every country.
    std::locale::global(std::locale::classic());

    ResourceManager::Initialize();
    PopupManager::Initialize();
    DataManager::Initialize();
    // Reads the hero table, so it has to come after DataManager.
    ExpectHeroPortraits();
    SoundManager::Initialize();
    OptionManager::Initialize();
    StringManager::Initialize();
    StringManager::SetLanguage(OptionManager::GetLanguage());
    CoreHooks::Get().InitializeUpperManagers();

    Device& device = Device::Get();
    device.SetMultiTouch(false);
    device.SetTargetFrameRate(FRAME_RATE);
    device.KeepScreenAwake();
    CheckScreenSize();
}

void ProjectGlobal::CheckScreenSize() {
    const DeviceFacts& facts = Device::Facts();
    if (!facts.IsHandheld()) return;

    _originScreenSize = facts.ScreenSize();
    if (facts.screenWidth > WIDEST_PICTURE) {
        // The height keeps the display's proportions: 1440 by 2960 becomes 720 by 1480. In whole
        // numbers the first division would give 0 there.
        const float height = WIDEST_PICTURE / _originScreenSize.x * _originScreenSize.y;
        Device::Get().SetResolution(WIDEST_PICTURE, static_cast<int>(height));
    } else {
        Device::Get().SetResolution(facts.screenWidth, facts.screenHeight);
    }
}

void ProjectGlobal::OnCreate() {
    // Update has to go on after a change of scene, or a later change of the display's size would
    // go unnoticed.
    Owner().KeepAcrossScenes();
}

void ProjectGlobal::Update() {
    _time += Time::Delta();
    if (_time <= SCREEN_CHECK_INTERVAL) return;
    // Compares with the display's own size as last recorded, not with the resolution set from it,
    // which is smaller on a wide display.
    if (Device::Facts().ScreenSize() != _originScreenSize) CheckScreenSize();
    _time = 0;
}
