/*
 * Fills the caption from one call to Initialize. Gems and flasks are hidden when none were paid,
 * while the coins stay visible even at zero; a time of 12.5 reads "12.50".
 */
#include "screens/main/stage/StageResultUI.h"

#include <fmt/core.h>

#include "core/Util.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"

REGISTER_COMPONENT(StageResultUI);

void StageResultUI::Bind(Binder& bind) {
    BIND_FIELD(_timeTxt);
    BIND_FIELD(_rewardTxt);
    BIND_FIELD(_gem);
    BIND_FIELD(_gemValue);
    BIND_FIELD(_flask);
    BIND_FIELD(_flaskValue);
}

void StageResultUI::Initialize(float time, int coin, int gem, int flask) {
    _timeTxt->SetText(fmt::format("{:.2f}", time));
    _rewardTxt->SetText(Util::IntToCommaString(coin));
    _gem->SetActive(gem > 0);
    _gemValue->SetText(Util::IntToCommaString(gem));
    _flask->SetActive(flask > 0);
    _flaskValue->SetText(Util::IntToCommaString(flask));
}
