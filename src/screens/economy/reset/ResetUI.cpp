/*
 * Initialize works out one share of coins and stones, and the three return buttons pay one, two or
 * three such shares. Each path tests IsUnpaid again before it pays, because an advert or a
 * question may outlast the popup. All of them end in PayAndReturn, which sets `_reward`, pays,
 * runs the callback and closes.
 */
#include "screens/economy/reset/ResetUI.h"

#include "battle/PlayManager.h"
#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/resources/ResourceManager.h"
#include "core/text/StringManager.h"
#include "platform/math/Math.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"
#include "screens/common/Adverts.h"
#include "screens/common/Payment.h"
#include "screens/common/TutorialHints.h"

REGISTER_COMPONENT(ResetUI);

namespace {

constexpr int STAGES_PER_STEP = 10;
constexpr float COINS_PER_STONE = 1.3f;
constexpr int ADVERT_TIMES = 2;
constexpr int GEM_TIMES = 3;

// The map's own element grows faster with the stage than the other three.
float Stones(bool ownElement) {
    const EtcData& tuning = *DataManager::GetEtcData("default_reinforce");
    const float base = std::trunc(tuning._value);
    // Only full tens count, so stage 57 gives 5 steps. With a base of 10, a rate of 0.5 and a
    // reset reward of 1, that makes 0.5 * 10 * 5 + 10 = 35 stones. Below stage 10 there are no
    // steps, and both rates give the same amount.
    const int64_t wholeSteps = UserManager::GetStage() / STAGES_PER_STEP;
    const float steps = static_cast<float>(wholeSteps);
    return UserManager::GetResetReward() * ((ownElement ? tuning._max : tuning._min) * base * steps + base);
}

void LogReturn() {
    PlatformManager::EventLog().Log("Reorganize_1");
}

}  // namespace

void ResetUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_rewardTxt);
    BIND_FIELD(_effect);
    BIND_FIELD(_coinValue);
    BIND_FIELD(_gemValue);
    BIND_FIELD(_hand);
    BIND_HANDLER(NormalReturn);
    BIND_HANDLER(SpecialReturn);
    BIND_HANDLER(GemReturn);
}

void ResetUI::Initialize(ResetCallback callback) {
    _callback = std::move(callback);
    _reward = false;
    _coin = Saturate(Stones(true) * COINS_PER_STONE);
    _coinValue->SetText(Util::IntToCommaString(_coin));
    // The price is kept so that the label, the question and the charge use the same number.
    _gem = DataManager::GetEtcAmount("special_return");
    _gemValue->SetText(Util::IntToCommaString(_gem));

    for (const ATTRIBUTE_TYPE element : EnumValues<ATTRIBUTE_TYPE>()) {
        const bool own = element == UserManager::GetStageType();
        _rewardDic[element] = Saturate(Stones(own));
        _rewardTxt[element]->SetText(Util::IntToCommaString(_rewardDic[element]));
        _rewardTxt[element]->SetColor(own ? ResourceManager::CURRENT_COLOR : Color::WHITE);
        _effect[element]->SetActive(own);
    }
    _hand->SetActive(IsTaskPending(TUTORIAL_LIST::RESET_STAGE));
}

void ResetUI::NormalReturn() {
    if (!IsUnpaid()) return;
    PayAndReturn(1);
    LogReturn();
}

void ResetUI::SpecialReturn() {
    // Whether the player has an ad pass is noted at the click; with a pass the return is paid but
    // not logged.
    AfterAdvert([self = Handle(this), watched = !UserManager::HasAdPass()] {
        if (!self || !self->IsUnpaid()) return;
        self->AdReward();
        if (watched) LogReturn();
    });
}

void ResetUI::AdReward() {
    if (IsUnpaid()) PayAndReturn(ADVERT_TIMES);
}

void ResetUI::GemReturn() {
    PopupManager::OKCancelPopup(
        StringManager::Format("reset_gem_popup", _gem), [self = Handle(this)](bool ok) {
            // PayOrTell stands last because it takes the gems: a refusal, a vanished popup or one
            // that has already paid ends the chain before any are spent.
            if (!ok || !self || !self->IsUnpaid() || !PayOrTell(MONEY_TYPE::GEM, self->_gem)) return;
            self->PayAndReturn(GEM_TIMES);
            LogReturn();
        });
}

void ResetUI::PayAndReturn(int times) {
    PlayManager::SetAutoSave(false);
    // The flag goes up before the callback runs, so a call back into this popup cannot pay a
    // second time.
    _reward = true;
    for (int share = 0; share < times; ++share) {
        UserManager::AddMoney(MONEY_TYPE::COIN, _coin);
        for (const auto element : EnumValues<ATTRIBUTE_TYPE>())
            UserManager::AddStone(element, _rewardDic[element]);
    }
    if (_callback) _callback();
    Close();
}
