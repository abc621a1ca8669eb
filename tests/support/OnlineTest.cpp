/*
 * Boots the managers over a scripted backend in a temporary folder, then acts as the player: it
 * finds controls by their handler, presses them through the input queue and reads the open popup.
 * The pointers to the services are borrowed, as Install takes the ownership.
 */
#include "support/OnlineTest.h"

#include "app/Wiring.h"
#include "core/boot/ProjectGlobal.h"
#include "core/popups/PopupManager.h"
#include "core/text/StringManager.h"
#include "drive/Finger.h"
#include "platform/scene/Input.h"
#include "platform/ui/widgets/Text.h"

namespace {

constexpr float FADE_SECONDS = 0.3f;

}  // namespace

OnlineTest::OnlineTest() {
    InstallGame(_folder.Path(), "");
    // Goes in before Initialize, so that whatever the managers ask while starting already passes
    // through it.
    _backend = &Backend::Install(std::make_unique<ScriptedBackend>(_folder.Path() / "scripted.db"));
    ProjectGlobal::Initialize();
}

void OnlineTest::BecomePhone() {
    _device.EditFacts().platform = DevicePlatform::ANDROID;
    _adverts = &Adverts::Install(std::make_unique<ScriptedAdverts>());
    _gameServices = &GameServices::Install(std::make_unique<ScriptedGameServices>());
    _socialLogin = &SocialLogin::Install(std::make_unique<ScriptedSocialLogin>());
}

// Looks at the last opened popup alone and wants the whole caption to match; with no popup open it
// is false.
bool OnlineTest::Shows(std::string_view textId) {
    const std::vector<Object*> popups = PopupManager::GetOpenPopups();
    return !popups.empty() &&
           std::ranges::any_of(popups.back()->GetAllInChildren<Text>(), [&](const Text* text) {
               return text->Caption() == StringManager::GetString(textId);
           });
}

void OnlineTest::Tap(std::string_view handler, size_t index) {
    const std::optional<Vec2> point =
        UiInspector::FindPressPoint(*drive::Finger::Controls(handler).at(index).widget);
    // A failure here leaves Tap before any input is queued, but the calling test runs on.
    ASSERT_TRUE(point) << handler << " is covered";
    Input::PushPress(*point);
    Input::PushRelease(*point);
    RunFor(FADE_SECONDS);
}

void OnlineTest::PressBack() {
    PopupManager::Back();
    RunFor(FADE_SECONDS);
}
