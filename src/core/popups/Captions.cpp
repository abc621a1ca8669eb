/*
 * Shows a short caption that times its own end: Initialize sets the text and schedules the owner's
 * release.
 */
#include "core/popups/Captions.h"

#include "core/resources/ResourceManager.h"
#include "core/text/StringManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"

REGISTER_COMPONENT(SimpleRewardUI);
REGISTER_COMPONENT(TutorialRewardUI);

namespace {

constexpr float CAPTION_SECONDS = 1.5f;
constexpr float TUTORIAL_CAPTION_SECONDS = 2;

}  // namespace

void SimpleRewardUI::Bind(Binder& bind) {
    BIND_FIELD(_rewardTxt);
}

void SimpleRewardUI::Initialize(std::string_view str) {
    // The tutorial caption below sets no font and keeps the one its text already has.
    _rewardTxt->SetFont(StringManager::GetFont(false));
    _rewardTxt->SetText(str);
    ResourceManager::ReleaseAtTime(&Owner(), CAPTION_SECONDS);
}

void TutorialRewardUI::Bind(Binder& bind) {
    BIND_FIELD(_rewardTxt);
}

void TutorialRewardUI::Initialize(std::string_view str) {
    _rewardTxt->SetText(str);
    // Releases the owning object, not just the text inside it.
    ResourceManager::ReleaseAtTime(&Owner(), TUTORIAL_CAPTION_SECONDS);
}
