// Every few stages a box stands beside the line, and stays for two. It holds coins; every third one holds
// gems instead, for watching an advert.

#include "battle/PlayManager.h"
#include "battle/stage/PlayScene.h"
#include "core/data/DataManager.h"
#include "core/popups/OkCancelUI.h"
#include "core/popups/PopupManager.h"
#include "core/text/StringManager.h"
#include "platform/animation/Animator.h"
#include "platform/base/Random.h"
#include "state/UserManager.h"
#include "state/services/PlatformManager.h"

namespace {

// Stage starts between two boxes: from the first up to, but not including, the second.
constexpr int MIN_TRESURE = 5;
constexpr int MAX_TRESURE = 8;
constexpr int STAGES_IT_STAYS = 2;
constexpr int BOXES_PER_ADVERT = 3;
constexpr int ADVERT_GEMS = 20;
constexpr float OPENING_SECONDS = 1.5f;

}  // namespace

void PlayScene::ResetTresureDraw() {
    PlayManager::SetTresureGetStage(Random::Int(MIN_TRESURE, MAX_TRESURE));
    PlayManager::SetTresureStageCount(0);
    PlayManager::SetTresureRemainStage(0);
}

// Counts one stage start per call. With a draw of 5 and a box at stage 10, climbing stage by
// stage, the box goes at 12 and the next one comes at 15.
void PlayScene::DrawTresureBox() {
    if (PlayManager::GetTresureStageCount() >= PlayManager::GetTresureGetStage()) {
        _tresureClick = false;
        _tresureBox->SetActive(true);
        // Tested before the count goes up, so counts 0, 3 and 6 get the advert mark.
        _tresureBoxAd->SetActive(PlayManager::GetTresureCount() % BOXES_PER_ADVERT == 0);
        PlayManager::SetTresureCount(PlayManager::GetTresureCount() + 1);
        // Zeroes both counters before the lines below raise them, so this stage start is already
        // the first of the box's stay and of the next interval.
        ResetTresureDraw();
    }
    PlayManager::SetTresureStageCount(PlayManager::GetTresureStageCount() + 1);
    // Equality makes this act once for each box, as the number goes on rising until the next draw
    // zeroes it.
    if (PlayManager::GetTresureRemainStage() == STAGES_IT_STAYS) _tresureBox->SetActive(false);
    PlayManager::SetTresureRemainStage(PlayManager::GetTresureRemainStage() + 1);
}

bool PlayScene::IsTresureBox() {
    // The idle state is required, so a box that is playing its opening does not count as waiting.
    return _instance && _instance->_tresureBox->IsActive() && !_instance->_tresureBoxAd->IsActiveSelf() &&
           _instance->_tresureAni->IsInState("Treasure_idle");
}

void PlayScene::ClickTresureBox(bool ad) {
    if (_instance) _instance->OnClickTresureBox(ad);
}

// What a box, or a stage passed in a dash, pays.
int PlayScene::BonusCoins() {
    // Follows the last digit of the stage, from 100 to 145: stage 27 gives 7 * 5 + 100 = 135, and
    // stage 30 is back at 100.
    return UserManager::GetStage() % 10 * 5 + 100;
}

void PlayScene::OnClickTresureBox(bool ad) {
    // Latches the click, so a second tap pays nothing. A new box releases the latch, and so does
    // an advert that is declined or not watched.
    if (std::exchange(_tresureClick, true)) return;
    PopupManager::ClearReward();

    if (!ad && !_tresureBoxAd->IsActiveSelf()) {
        const int coin = BonusCoins();
        PopupManager::TresureRewardPopup(StringManager::Format("reward_gold", coin));
        UserManager::AddMoney(MONEY_TYPE::COIN, coin);
        _tresureOpening = Run(TresureBoxClick());
        UserManager::Save();
    } else if (UserManager::HasAdPass()) {
        AdReward();
    } else {
        AskForTresureAd();
    }
}

void PlayScene::AskForTresureAd() {
    // The answers can come after the scene has gone, so both callbacks hold a handle and test it
    // first.
    const Handle<PlayScene> scene(this);
    const auto onAdvert = [scene](bool watched) {
        if (!scene) return;
        if (watched) {
            // The box was put away for the advert and must be back for its opening to be seen.
            scene->_tresureBox->SetActive(true);
            scene->AdReward();
        } else {
            scene->_tresureClick = false;
        }
    };
    const auto onAnswer = [scene, onAdvert](bool ok) {
        if (!scene) return;
        if (ok) {
            scene->_tresureBox->SetActive(false);
            PlatformManager::ShowRewardAds(onAdvert);
        } else {
            scene->_tresureClick = false;
        }
    };
    const std::string prize = StringManager::Format("hero_ui_count", DataManager::GetEtcAmount("tresure_ad"));
    PopupManager::Popup<OkCancelUI>("UI/TresureADUI")->Initialize(prize, onAnswer);
}

// Reached directly with an advert pass, otherwise after a watched advert. The gems are added and
// saved before the opening starts, so cutting that short does not lose them.
void PlayScene::AdReward() {
    PopupManager::ClearReward();
    PopupManager::AddReward(REWARD_LIST::GEM, ADVERT_GEMS);
    PopupManager::RewardPopup();
    UserManager::AddMoney(MONEY_TYPE::GEM, ADVERT_GEMS);
    UserManager::Save();
    _tresureOpening = Run(TresureBoxClick());
}

Sequence PlayScene::TresureBoxClick() {
    _tresureAni->SetTrigger("Open");
    // Keeps the box in view while it opens, as hiding it at once would cut the clip off.
    co_yield Seconds{OPENING_SECONDS};
    _tresureBox->SetActive(false);
}
