/*
 * While it is shown, the power-saving flag is up, banner ads are on and the play camera is off;
 * hiding it undoes all three. Each update writes the best stage, the current one and the progress
 * between them.
 */
#include "screens/main/menu/PowerSavingUI.h"

#include "battle/PlayManager.h"
#include "battle/stage/PlayScene.h"
#include "core/text/StringManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"
#include "state/UserManager.h"
#include "state/services/PlatformManager.h"

REGISTER_COMPONENT(PowerSavingUI);

void PowerSavingUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_bestTxt);
    BIND_FIELD(_stageTxt);
    BIND_FIELD(_progressTxt);
}

void PowerSavingUI::OnShow() {
    PlayManager::SetPowerSave(true);
    PlatformManager::ShowBannerAds();
    PlayScene::DisableCamera();
    // Fills the texts at once instead of leaving them to the next update.
    Update();
}

void PowerSavingUI::OnHide() {
    PlayManager::SetPowerSave(false);
    PlatformManager::HideBannerAds();
    PlayScene::EnableCamera();
}

void PowerSavingUI::Update() {
    const int64_t stage = UserManager::GetStage();
    const int best = UserManager::GetMaxStage(UserManager::GetStageType());
    // Stage 50 with a best of 200 gives 25. A best of 0 would divide by zero, so it counts as no
    // progress, and a stage beyond the best stays at 100.
    const int64_t percent = best == 0 ? 0 : std::clamp<int64_t>(stage * 100 / best, 0, 100);
    _bestTxt->SetText(StringManager::Format("power_saving_best", best));
    _stageTxt->SetText(StringManager::Format("power_saving_current", stage));
    _progressTxt->SetText(StringManager::Format("power_saving_progress", percent));
}
