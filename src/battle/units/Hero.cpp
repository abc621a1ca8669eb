/*
 * Runs a hero from its drop onto the field, through aiming and attacking, to its death and
 * revival. `Initialize` sets up stats and body and enters the hero in `ObjectManager`'s list,
 * which `OnHide` takes it off again. While `_moveOrigin` is set, `Update` does nothing but move
 * the hero; after that it runs the fire clock, searches for a target about four times a second and
 * turns the weapon. Status changes go through `EnterStatus`, which keeps animation, spray and
 * target in step and starts the defeat test at a death.
 */
#include "battle/units/Hero.h"

#include "battle/ObjectManager.h"
#include "battle/PlayManager.h"
#include "battle/boss/BossScene.h"
#include "battle/boss/BossZombie.h"
#include "battle/field/Effects.h"
#include "battle/stage/PlayScene.h"
#include "battle/units/HeroBadge.h"
#include "battle/units/Zombie.h"
#include "core/OptionManager.h"
#include "core/data/DataManager.h"
#include "core/resources/ResourceManager.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/GroundMarks.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Time.h"
#include "platform/template/Binder.h"

namespace {

constexpr float DEFAULT_SPEED = 10;
// Real gravity would keep the player waiting for a new hero.
constexpr float DROP_GRAVITY_FACTOR = -15;
// Squared, so a hero has arrived within about 0.63 units.
constexpr float ARRIVED_SQR_DISTANCE = 0.4f;

constexpr float BADGE_SECONDS = 2;
constexpr float SEARCH_SECONDS = 0.25f;

// The cosine of 3 degrees.
constexpr float ON_AIM = 0.9986295f;
// At a zombie this close a hero fires without taking aim.
constexpr float POINT_BLANK_SQR_DISTANCE = 4;

}  // namespace

REGISTER_COMPONENT(Hero);

void Hero::Bind(Binder& bind) {
    Unit::Bind(bind);
    BIND_FIELD(_projector);
    BIND_FIELD(_mergeUI);
    BIND_FIELD(_mergeAni);
    BIND_FIELD(_notiUI);
}

void Hero::Initialize(std::string_view id, int star) {
    Initialize(DataManager::GetHeroData(id), star);
}

void Hero::Initialize(const HeroData* data, int star) {
    // Unknown data leaves the hero as it was, and off the list if it was not on it.
    if (!data) return;
    _data = data;
    _star = star;
    _moveSpeed = DEFAULT_SPEED;
    _weapon = data->_weapon;
    _attributeType = data->_attribute;
    SetStatValue();
    ResetBody("Hero/" + data->_prefab);

    SetMergeUI(false, false);
    _notiUI->SetHero(*data, star);
    ShowBadge(true);
    _notiTimer = 0;

    ObjectManager::AddHeroList(*this);
    MountWeapon();
    Revive();
    SetMoveOrigin(false);
}

// Works from `_data` and `_star`, so both must be set before the call. The reload time alone comes
// straight from the data, whatever the star.
void Hero::SetStatValue() {
    if (!_data) return;
    _currentStats.SetValue(STATS::HP, PlayManager::HeroHp(_data, _star));
    _currentStats.SetValue(STATS::POWER, PlayManager::HeroPower(_data, _star));
    _currentStats.SetValue(STATS::DEFENCE, PlayManager::HeroDefence(_data, _star));
    _currentStats.SetValue(STATS::RELOAD, _data->_stats.GetFloatValue(STATS::RELOAD));
    _currentStats.SetValue(STATS::ATTRIBUTE_DAMAGE, PlayManager::HeroAttributeDamage(_data, _star));
    _currentStats.SetValue(STATS::CRITICAL, PlayManager::HeroCritical(_data, _star));
    _currentStats.SetValue(STATS::CRITICAL_DAMAGE, PlayManager::HeroCriticalDamage(_data, _star));
    _currentStats.SetValue(STATS::IGNORE_DEFENCE, PlayManager::HeroIgnoreDefence(_data, _star));
}

void Hero::Revive() {
    StopSequences();
    _mutiple = false;
    _rotIng = false;
    _currentAttackTime = 0;
    _bulletCount = _bullet;
    RestoreHP();
    // Calls the base directly, because `Hero::SetStatus` refuses every change once the hero is
    // dead.
    if (Unit::SetStatus(UNIT_STATUS::NORMAL)) EnterStatus();
    // `EnterStatus` tints only at a death, so the living colour has to be put back here.
    TintBody(ResourceManager::ALIVE_COLOR);
}

void Hero::ReleaseBody() {
    for (Attachment& emitter : _spray) emitter.Release();
    _spray.clear();
    // Straightening writes to the sockets, so it needs a body that is still there. Without one,
    // the line below just forgets them.
    if (GetBody()) _guns.Unmount();
    _guns.Mount(nullptr);
    Unit::ReleaseBody();
}

void Hero::OnHide() {
    Unit::OnHide();
    _projector->Owner().SetActive(false);
    _moveOrigin = false;
    _originPos = {};
    _sprayTimer = 0;
    _timer = 0;
    ObjectManager::RemoveHeroList(*this);
}

int Hero::GetLevel() const {
    return _data ? _data->_level : 0;
}

std::string Hero::GetHeroID() const {
    return _data ? _data->_id : std::string();
}

bool Hero::IsSpecial() const {
    return _data && _data->IsSpecial();
}

int Hero::GetPower() const {
    return _data ? PlayManager::HeroAPower(_data, _star) : 0;
}

void Hero::SetMergeUI(bool enable, bool select) {
    _mergeUI->SetActive(enable);
    ShowBadge(enable);
    _mergeAni->SetBool("select", select);
}

void Hero::SetMoveOrigin(bool value) {
    // The animator is told only of a change, so repeated calls with the same value leave the run
    // flag alone.
    if (std::exchange(_moveOrigin, value) != value) SetAnimatorBool("run", value);
}

bool Hero::SetStatus(UNIT_STATUS status) {
    // A dead hero stays dead until `Revive`, so late hits or attack orders cannot bring it back or
    // run the defeat test twice.
    if (_status == UNIT_STATUS::DIE || !Unit::SetStatus(status)) return false;
    EnterStatus();
    return true;
}

void Hero::EnterStatus() {
    const bool attacking = _status == UNIT_STATUS::ATTACK;
    SetAnimatorBool("fire", attacking);
    SetSpraying(attacking);

    if (attacking) {
        // Picks a target at once instead of waiting up to a quarter of a second for the next
        // search. In a boss scene only the boss is considered here, while `SearchTarget` weighs it
        // against the zombies.
        _target = PlayManager::GetBossScene() ? BossInRange() : ObjectManager::GetNearZombie(*this);
    } else if (_status == UNIT_STATUS::DIE) {
        TintBody(ResourceManager::DEATH_COLOR);
        PlayManager::GetBossScene() ? BossScene::PlayerDie() : PlayScene::PlayerDie();
    }
}

void Hero::Update() {
    if (_moveOrigin) {
        MoveToOrigin();
        return;
    }
    FadeBadge();
    if (_status == UNIT_STATUS::DIE || !_weapon || !PlayManager::AreUnitsActing()) return;
    // The attack option holds back ordinary heroes; special ones act regardless of it.
    if (!IsSpecial() && !OptionManager::GetEnableAttack()) return;

    RunFireClock();
    _timer += Time::Delta();
    if (_timer > SEARCH_SECONDS) {
        _timer = 0;
        SearchTarget();
    }
    if (!_mutiple) TurnWeapon();
}

void Hero::MoveToOrigin() {
    const bool falling = Position().y > 0;
    // The speed builds up from frame to frame during a fall, whereas a move along the ground keeps
    // to `DEFAULT_SPEED`.
    if (falling) _moveSpeed += Physics::GRAVITY * Time::Delta() * DROP_GRAVITY_FACTOR;
    Vec3 position =
        MoveTowards(Position(), _originPos, Time::Delta() * (falling ? _moveSpeed : DEFAULT_SPEED));

    if (SqrDistance(position, _originPos) < ARRIVED_SQR_DISTANCE) {
        // Only the height snaps to the ground. The hero otherwise stays where this step took it,
        // which may be a little short of `_originPos`.
        position.y = 0;
        if (falling) Effects::Show("landing_dust", position);
        SetMoveOrigin(false);
    }
    Owner().SetPosition(position);
    // Up in the air the badge would hang over the road beyond the line, so it waits for the landing.
    _notiUI->Owner().SetActive(_badgeShown && position.y <= 0);
}

void Hero::ShowBadge(bool show) {
    _badgeShown = show;
    _notiUI->Owner().SetActive(show);
}

void Hero::FadeBadge() {
    // The badge's two seconds do not run while the merge mark is up, so it stays for as long as
    // that does.
    if (!_badgeShown || _mergeUI->IsActiveSelf()) return;
    _notiTimer += Time::Delta();
    if (_notiTimer > BADGE_SECONDS) ShowBadge(false);
}

void Hero::SearchTarget() {
    Unit* target = ObjectManager::GetNearZombie(*this);
    if (Unit* boss = PlayManager::GetBossScene() ? BossInRange() : nullptr) {
        const Vec3 here = Position();
        // The boss must be strictly nearer to win; at equal distances the zombie stays the target.
        if (!target || SqrDistance(boss->Position(), here) < SqrDistance(target->Position(), here))
            target = boss;
    }
    _target = target;
}

Unit* Hero::BossInRange() const {
    BossZombie* boss = BossScene::GetBoss();
    // Comparing squares avoids a root: with a range of 8, a squared distance of up to 64 is in
    // reach.
    return boss && SqrDistance(boss->Position(), Position()) <= _range * _range ? boss : nullptr;
}

void Hero::TurnWeapon() {
    const Unit* target = GetTarget();
    // Without a target the sockets swing back to the hero's own heading. The reading is taken
    // before the frame's turn, so `_rotIng` clears a frame after the last socket has come onto its
    // aim.
    const Gunnery::Turn turn =
        target ? _guns.TurnTo(target->Position()) : _guns.TurnAlong(Gunnery::Heading(Owner()));
    // The limit is squared, so this means within two units.
    const bool pointBlank = target && SqrDistance(target->Position(), Position()) <= POINT_BLANK_SQR_DISTANCE;
    // The two points are compared as seen from the middle of the field, so those who stand far from it fire
    // a little sooner.
    _rotIng = !pointBlank && Dot(turn.aim.Normalized(), turn.rest.Normalized()) <= ON_AIM;
}
