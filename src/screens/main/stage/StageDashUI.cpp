/*
 * Shows the numbers of a dash as its caller passes them to SetData; the stage label plays its
 * punch on every call, even when the stage is unchanged.
 */
#include "screens/main/stage/StageDashUI.h"

#include "core/Util.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"

REGISTER_COMPONENT(StageDashUI);

void StageDashUI::Bind(Binder& bind) {
    BIND_FIELD(_stage);
    BIND_FIELD(_reward);
    BIND_FIELD(_flaskValue);
}

void StageDashUI::SetData(int stage, int reward, int flask) {
    _stage->SetText(Util::IntToCommaString(stage));
    _stage->Play(Motion::PUNCH);
    _reward->SetText(Util::IntToCommaString(reward));
    _flaskValue->SetText(Util::IntToCommaString(flask));
}
