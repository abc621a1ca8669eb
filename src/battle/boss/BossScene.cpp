/*
 * Runs one boss fight from entry to clean-up. OnShow claims _instance, and Start, Update, OnHide
 * and the static methods act only while it is held, so a scene that was sent back to the start
 * screen stays inert. Start builds the map, the team, the boss and the minions. Each way to end
 * the fight meets in EndBossPlay, where _load lets only the first one through.
 */
#include "battle/boss/BossScene.h"

#include <cmath>

#include "battle/BattleHooks.h"
#include "battle/ObjectManager.h"
#include "battle/PlayManager.h"
#include "battle/boss/BossZombie.h"
#include "core/Util.h"
#include "core/boot/ProjectGlobal.h"
#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "core/resources/ResourceManager.h"
#include "core/sound/SoundManager.h"
#include "platform/base/Random.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"
#include "state/UserManager.h"

REGISTER_COMPONENT(BossScene);

namespace {

constexpr float HERO_SPACING = 2;
constexpr float ROW_DEPTH = 2;

void LineUpTeam() {
    const std::vector<SelectHeroData>& team = UserManager::GetBossTeam();
    // Centres the row on zero: three heroes start at 2 * (1 - 3) / 2 = -2 and stand at -2, 0 and
    // 2, while four stand at -3, -1, 1 and 3.
    float x = HERO_SPACING * (1 - static_cast<float>(team.size())) / 2;
    for (const SelectHeroData& member : team) {
        ObjectManager::CreateHero(member._data->_id, member._star,
                                  {x, 0, Random::Float(-ROW_DEPTH, ROW_DEPTH)});
        x += HERO_SPACING;
    }
}

}  // namespace

void BossScene::Bind(Binder& bind) {
    BIND_FIELD(_timeTxt);
    BIND_HANDLER(OnClickedGiveUp);
}

void BossScene::OnShow() {
    if (!ProjectGlobal::IsInitialized()) {
        Scenes::Load("StartScene");
        return;
    }
    SoundManager::Initialize();
    PlayManager::SetBossScene(true);
    ResourceManager::ReleaseAll();
    // Last, or a zombie that the pools take back would win the fight.
    _instance = this;
}

void BossScene::Start() {
    if (_instance != this) return;
    PopupManager::ResetAll();
    _map =
        ResourceManager::Load("Object/Map/map_" + LowerEnumName(PlayManager::GetBossAttribute()), &Owner());
    LineUpTeam();
    ObjectManager::CreateBoss("daily_zombie");
    ObjectManager::CreateZombie(PlayManager::GetBossLevel());
    PlayManager::SetStageStart(true);
}

void BossScene::Update() {
    if (_instance != this) return;
    // The clock freezes once the fight is decided, but the back key below still works so that
    // popups can be closed.
    if (!_load) {
        _timer += Time::Delta();
        // Rounded up, so 49.2 seconds left reads as 50, and zero shows only when no time is left.
        _timeTxt->SetText(Util::TimeToStringMS(Saturate(std::ceil(MAX_TIME - _timer))));
        if (_timer > MAX_TIME) EndBossPlay(false);
    }
    if (Input::WasKeyPressed(Key::BACK) && !PopupManager::Back()) OnClickedGiveUp();
}

void BossScene::OnClickedGiveUp() {
    if (_load) return;
    PopupManager::OKCancelPopup("exit_boss_popup", [](bool confirmed) {
        // The answer comes later, when this scene may have closed, so it goes through _instance
        // instead of a captured pointer.
        if (confirmed && _instance) _instance->EndBossPlay(false);
    });
}

void BossScene::EndBossPlay(bool success) {
    if (std::exchange(_load, true)) return;
    // A dead boss reports itself only when its death clip ends. If the clock or the last hero runs
    // out during that clip, the fight is still won.
    const bool bossIsFalling = _bossZombie && !_bossZombie->IsLive();
    BattleHooks::Get().ShowBossResult(DataManager::GetBossData(PlayManager::GetBossLevel()),
                                      success || bossIsFalling, [] { Scenes::Load("PlayScene"); });
    PlayManager::SetStageStart(false);
}

void BossScene::OnHide() {
    if (_instance != this) return;
    // Given up before the releases below, so that a unit reporting its end while being released
    // finds no scene and decides nothing.
    _instance = nullptr;
    UserManager::LoadPlay();
    ObjectManager::ReleaseZombies();
    ObjectManager::ReleaseHeroes();
    if (_bossZombie) ResourceManager::Release(&_bossZombie->Owner());
    ObjectManager::ReleaseProjectiles();
    ResourceManager::Release(_map.Get());
    PopupManager::ResetAll();
}

BossZombie* BossScene::GetBoss() {
    return _instance ? _instance->_bossZombie.GetShown() : nullptr;
}

void BossScene::SetBoss(BossZombie& boss) {
    if (_instance) _instance->_bossZombie = &boss;
}

void BossScene::PlayerDie() {
    if (_instance && ObjectManager::AreAllHeroesDead()) _instance->EndBossPlay(false);
}

void BossScene::ZombieDie() {
    const BossZombie* boss = GetBoss();
    // A minion's end changes nothing while the boss lives, but a boss that is missing altogether
    // counts as beaten.
    if (_instance && (!boss || !boss->IsLive())) _instance->EndBossPlay(true);
}
