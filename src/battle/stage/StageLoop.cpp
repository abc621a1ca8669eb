// A stage runs until its three waves are gone or every hero has fallen. After a short pause comes the next,
// or one five stages back.

#include "battle/ObjectManager.h"
#include "battle/PlayManager.h"
#include "battle/defence/BarrierControl.h"
#include "battle/stage/PlayScene.h"
#include "battle/units/Hero.h"
#include "core/data/DataManager.h"
#include "core/resources/ResourceManager.h"
#include "core/text/StringManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/widgets/Text.h"
#include "state/UserManager.h"

namespace {

constexpr int WAVE_COUNT = 3;
constexpr float WAVE_SECONDS = 5;
constexpr float FIRST_WAVE_HEAD_START = 3;
// With more than these on the field, the next wave waits.
constexpr int MOST_ZOMBIES_BEFORE_WAVE = 10;

constexpr float PAUSE_SECONDS = 1.5f;
constexpr float START_CAPTION_SECONDS = 1;
constexpr float END_CAPTION_SECONDS = 2;

constexpr int STAGES_LOST = 5;
constexpr int STAGES_PER_COIN_RAISE = 10;
constexpr int STAGES_PER_GEMS = 5;
// Whoever gets this far beyond a defeat no longer needs the advice to return.
constexpr int ADVICE_STAGES = 10;

// Null behind a full-screen reveal.
Object* ShowCaption(std::string_view path, float seconds) {
    if (PlayManager::GetMergeUION()) return nullptr;
    Object* caption = ResourceManager::Load(path);
    // The release is already booked here, so a caller fills the caption at once and keeps no
    // pointer to it.
    ResourceManager::ReleaseAtTime(caption, seconds);
    return caption;
}

int CoinsOfStage(int stage) {
    const EtcData* gold = DataManager::GetEtcData("get_gold");
    if (!gold) return 0;
    // The division drops the remainder, so the raise comes in steps of ten stages: stage 27 pays
    // `_value` plus twice `_max`. Saturating arithmetic holds the sum at the limit instead of
    // letting it wrap.
    return SaturatingAdd(Saturate(gold->_value),
                         SaturatingMultiply(stage / STAGES_PER_COIN_RAISE, Saturate(gold->_max)));
}

bool PaysFlasks(int stage) {
    const int digit = stage % 10;
    return digit == 3 || digit == 6 || digit == 9;
}

}  // namespace

void PlayScene::StartGame(int stage) {
    if (_instance) _instance->Run(_instance->StartStage(stage, false));
}

// A cleared stage is paid first, since the result caption shows `_stageTimer` and the next line
// zeroes it. `success` also decides what follows the pause: clearing 12 leads to 13, while any
// other call begins the given stage itself.
Sequence PlayScene::StartStage(int stage, bool success) {
    if (success) PayStageClear(stage);
    _stageTimer = 0;
    PlayManager::SetStageStart(false);
    // The start flag is already down, so if this release leads to `ZombieDie`, that returns early
    // and no clear is paid.
    if (!success) ObjectManager::ReleaseZombies();

    co_yield Seconds{PAUSE_SECONDS};
    BeginStage(success ? stage + 1 : stage);
}

int PlayScene::FlasksOfStage(int stage) {
    return PaysFlasks(stage) ? DataManager::GetEtcAmount("get_flask") : 0;
}

void PlayScene::PayStageClear(int stage) {
    const int best = UserManager::GetMaxStage(UserManager::GetStageType());
    const int coin = CoinsOfStage(stage);
    const int flask = FlasksOfStage(stage);
    // Gems need a multiple of five beyond the best stage: with a best of 12, stage 15 pays and
    // stage 10 does not.
    const int gem = stage % STAGES_PER_GEMS == 0 && stage > best ? DataManager::GetEtcAmount("get_gem") : 0;
    UserManager::AddMoney(MONEY_TYPE::COIN, coin);
    UserManager::AddMoney(MONEY_TYPE::FLASK, flask);
    UserManager::AddMoney(MONEY_TYPE::GEM, gem);
    // The money has been added by now, so a reveal that suppresses the caption costs the player
    // nothing.
    if (Object* caption = ShowCaption("UI/StageResultUI", END_CAPTION_SECONDS)) {
        _screens->FillStageResult(*caption, _stageTimer, coin, gem, flask);
    }

    const TutorialData* task = DataManager::GetTutorialData(TUTORIAL_LIST::STAGE_CLEAR);
    if (!UserManager::TutorialComplete() && task && stage >= task->_value) {
        _screens->RaiseTutorialCount(TUTORIAL_LIST::STAGE_CLEAR, task->_value);
    }
    if (stage >= best) UserManager::SetLastStageTime(stage, _stageTimer);
    // After a defeat at 42 the advice outlasts the clearing of 51 and goes with that of 52.
    if (!IsNearFailStage(stage) && _screens->IsReturnAdviceShown()) {
        _failStage = 0;
        _screens->ShowReturnAdvice(false);
    }
}

void PlayScene::BeginStage(int stage) {
    // Must come before the save below. `SpawnWaves`, `ZombieDie` and `PlayerDie` read it back as
    // the stage in play.
    UserManager::SetStage(stage);
    _wave = 0;
    // Three of the five seconds are credited, so the first wave comes a little over two seconds
    // into the stage. `SpawnWaves` zeroes this clock while no stage runs, so the start flag has to
    // go up before its next call.
    _zombieCreateTime = FIRST_WAVE_HEAD_START;
    if (Object* caption = ShowCaption("UI/StageStartUI", START_CAPTION_SECONDS)) {
        caption->GetInChildren<Text>()->SetText("Stage " + std::to_string(stage));
    }

    for (Hero* hero : ObjectManager::GetHeroList()) hero->Revive();
    _barrierControl->ResetBarrier();
    PlayManager::SetStageStart(true);
    PlayManager::SetAutoSave(true);
    UserManager::Save();

    ResetReturnReward();
    ResetInfoUI();
    DrawTresureBox();
}

void PlayScene::SpawnWaves() {
    if (!PlayManager::GetStageStart()) {
        _stageTimer = 0;
        _zombieCreateTime = 0;
        return;
    }
    _stageTimer += Time::Delta();
    // Once the third wave is out, only the stage timer goes on, as it still has to give the clear
    // time.
    if (_wave >= WAVE_COUNT) return;

    _zombieCreateTime += Time::Delta();
    // Eleven or more zombies hold the wave back while its clock runs on, so it comes as soon as
    // the count is down to ten.
    if (_zombieCreateTime > WAVE_SECONDS && ObjectManager::GetZombieCount() <= MOST_ZOMBIES_BEFORE_WAVE) {
        ++_wave;
        _zombieCreateTime = 0;
        ObjectManager::CreateZombie(UserManager::GetStage(), _wave);
    }
}

void PlayScene::ZombieDie() {
    if (!_instance || _exit || !PlayManager::GetStageStart()) return;
    // A field that is empty between waves is not a clear. The zombie must already be off the
    // count, or the last one would keep the stage open.
    if (_instance->_wave < WAVE_COUNT || ObjectManager::GetZombieCount() > 0) return;

    const int stage = UserManager::GetStage();
    if (stage == 1) UserManager::SetFirstStageTime(_instance->_stageTimer);
    _instance->Run(_instance->StartStage(stage, true));
}

bool PlayScene::AllDie() {
    return ObjectManager::AreAllHeroesDead();
}

void PlayScene::PlayerDie() {
    if (!_instance || !PlayManager::GetStageStart() || !AllDie()) return;
    // The last two heroes have merged, and what came of them is still being revealed.
    if (ObjectManager::GetHeroList().empty() && UserManager::CallScoutExist()) return;

    const int stage = UserManager::GetStage();
    const bool advised = _instance->_screens->IsReturnAdviceShown();
    // A defeat while the advice is up leaves this alone, so the distance is measured from the last
    // defeat before it appeared.
    if (!advised) _failStage = stage;
    // The caption leads the condition so that it is shown even where no advice follows.
    if (ShowCaption("UI/StageFailUI", END_CAPTION_SECONDS) && !advised && UserManager::TutorialComplete()) {
        _instance->Run(_instance->StageFail());
    }
    // Goes back five stages but not below the first: from 42 to 37, from 3 to 1.
    StartGame(std::max(stage - STAGES_LOST, 1));
}

Sequence PlayScene::StageFail() {
    co_yield Seconds{PAUSE_SECONDS};
    _screens->ShowReturnAdvice(true);
}

bool PlayScene::IsNearFailStage(int stage) {
    return stage < _failStage + ADVICE_STAGES;
}
