#include "battle/ObjectManager.h"
#include "battle/PlayManager.h"
#include "battle/units/Hero.h"
#include "core/popups/PopupManager.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/GroundMarks.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Input.h"
#include "state/UserManager.h"

namespace {

// A dragged hero trails the finger, below it so that the finger does not hide it; and far enough below that a
// hand that lets go a figure's width beside a twin does not have the two heroes' feet within reach of a
// merge.
constexpr float FOLLOW_SHARE = 0.5f;
constexpr float BELOW_FINGER = 1.5f;

std::optional<RayHit> HitAt(Vec2 pos, LayerMask mask) {
    return Physics::Raycast(Camera::Main()->ScreenPointToRay(pos), mask);
}

}  // namespace

void PlayManager::CheckInput() {
    const bool blocked = PopupManager::GetCount() > 0;
    const bool touching = Input::IsHeld() || Input::WasReleased();
    // The hero in hand may also have been merged away by auto play.
    if (_isDragging && (blocked || !touching || !_selectHero.GetShown())) Deselect();
    if (blocked || !Camera::Main()) return;

    if (Input::WasPressed()) TouchDown(Input::Pointer());
    if (_isDragging && Input::IsHeld()) TouchMove(Input::Pointer());
    if (_isDragging && Input::WasReleased()) TouchUp(Input::Pointer());
}

void PlayManager::TouchDown(Vec2 pos) {
    if (_isDragging) Deselect();
    const bool specialsAreHeld = UserManager::GetHoldPos() && !_bossScene;
    const auto hit = HitAt(pos, specialsAreHeld ? MaskOf(Layer::HERO) : MaskOf(Layer::HERO, Layer::SPECIAL));
    Hero* hero = hit ? hit->collider->Owner().Get<Hero>() : nullptr;
    if (!hero || hero->GetMoveOrigin()) return;

    _selectHero = hero;
    _isDragging = true;
    hero->SetMergeUI(true, true);
    hero->GetProjector().Owner().SetActive(true);
    hero->GetProjector().SetOrthographicSize(hero->GetWeaponRange());
    for (Hero* other : ObjectManager::GetNormalHeroList()) {
        if (other != hero && other->GetLevel() == hero->GetLevel()) other->SetMergeUI(true, false);
    }
}

void PlayManager::TouchMove(Vec2 pos) {
    const auto hit = HitAt(pos, MaskOf(Layer::GROUND));
    if (!hit) return;
    Hero& hero = *_selectHero.Get();
    hero.SetMoveOrigin(false);
    hero.Owner().SetPosition(
        Lerp(hero.Position(), {hit->point.x, 0, hit->point.z - BELOW_FINGER}, FOLLOW_SHARE));
    MarkDropTarget(GetDropTarget(pos));
}

void PlayManager::TouchUp(Vec2 pos) {
    if (Hero* partner = GetDropTarget(pos)) ObjectManager::MergeHero(_selectHero, partner);
    Deselect();
}

// A hand lets go over the figure that it means, which stands above and behind its feet. So the twin under the
// finger comes first; only when there is none do the two heroes' feet decide.
Hero* PlayManager::GetDropTarget(Vec2 pos) const {
    const Hero& held = *_selectHero.Get();
    for (const RayHit& hit :
         Physics::RaycastAll(Camera::Main()->ScreenPointToRay(pos), MaskOf(Layer::HERO))) {
        // One that still drops is not yet drawn where its collider is.
        Hero* hero = hit.collider->Owner().Get<Hero>();
        if (hero && hero != &held && hero->GetLevel() == held.GetLevel() && hero->Position().y <= 0)
            return hero;
    }
    return ObjectManager::GetMergeHero(held);
}

void PlayManager::MarkDropTarget(Hero* target) {
    if (target == _dropTarget.GetShown()) return;
    if (Hero* last = _dropTarget.GetShown()) last->SetMergeUI(true, false);
    _dropTarget = target;
    if (target) target->SetMergeUI(true, true);
}

void PlayManager::Deselect() {
    if (Hero* hero = _selectHero.GetShown()) hero->GetProjector().Owner().SetActive(false);
    for (Hero* hero : ObjectManager::GetHeroList()) hero->SetMergeUI(false, false);
    _selectHero = {};
    _dropTarget = {};
    _isDragging = false;
}
