/*
 * Draws the reveal that the popups share: a hero's name and element, a backdrop, fireworks and the
 * hero itself. Prepare comes first, as it sets _hero, which ShowHero and Celebrate read without a
 * check, and loads the effect whose parts ShowEffect switches. ShowHero puts the model into the
 * main preview slot and starts TurnModel; RestModel undoes the turning, as the slot is shared with
 * other screens.
 */
#include "screens/main/reveal/RevealView.h"

#include <cmath>

#include "battle/stage/PlayScene.h"
#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/sound/SoundManager.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/Camera.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Time.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/main/heroes/HeroText.h"
#include "screens/main/preview/Preview.h"

REGISTER_COMPONENT(RevealView);

namespace {

constexpr int FIREWORKS_WIDTH = 720;
constexpr int FIREWORKS_HEIGHT = 1280;

// The hero arrives in a spin that dies away, and then turns gently from side to side.
constexpr float SPIN_DEGREES = 540;
constexpr float SPIN_DECAY = 5;
constexpr float SWAY_DEGREES = 28;
constexpr float SWAY_PACE = 1.3f;

struct FireworkColors {
    Color glow;
    Color trail;
};

constexpr FireworkColors ColorsOf(int level) {
    switch (level) {
        case HeroData::RARE_LEVEL:
            return {Color::FromBytes(33, 162, 238, 251), Color::FromBytes(0, 255, 255, 61)};
        case HeroData::HERO_LEVEL:
            return {Color::FromBytes(255, 26, 0, 251), Color::FromBytes(255, 45, 0, 61)};
        case HeroData::LEGEND_LEVEL:
            return {Color::FromBytes(82, 0, 255, 251), Color::FromBytes(124, 0, 255, 61)};
        default: return {Color::FromBytes(255, 255, 255, 251), Color::FromBytes(255, 255, 255, 61)};
    }
}

void ColorFireworks(const Object& fireworks, FireworkColors colors) {
    for (ParticleSystem* particles : fireworks.GetAllInChildren<ParticleSystem>()) {
        // The parts are told apart by object name; a particle system with another name keeps its
        // own colour.
        if (particles->Owner().Name() == "Glow") particles->SetStartColor(colors.glow);
        if (particles->Owner().Name() == "FireworkTrail") particles->SetStartColor(colors.trail);
    }
}

}  // namespace

void RevealView::Bind(Binder& bind) {
    BIND_FIELD(_img);
    BIND_FIELD(_nameTxt);
    BIND_FIELD(_element);
    BIND_FIELD(_help);
    BIND_FIELD(_withHero);
    BIND_FIELD(_backdrop);
    BIND_FIELD(_effectRoot);
    BIND_FIELD(_effectCamera);
    BIND_FIELD(_effectImg);
}

void RevealView::OnCreate() {
    _effectCamera->SetTarget(Texture::ForCamera(FIREWORKS_WIDTH, FIREWORKS_HEIGHT));
    _effectImg->SetTexture(_effectCamera->Target());
}

void RevealView::OnShow() {
    ++_shownCount;
    PlayScene::SceneUIView(false);
}

void RevealView::OnHide() {
    RestModel();
    _effect.Release();
    // The scene's UI returns only when the count is back at zero, so each show needs its hide.
    if (--_shownCount == 0) PlayScene::SceneUIView(true);
}

void RevealView::Prepare(const HeroData& hero, std::string_view effect) {
    // Puts the stand back before the next hero, so that ShowHero does not take a half-finished
    // turn for the rest position when the new model has no pose of its own.
    RestModel();
    // Only the address is kept, so the hero data must outlive its use here.
    _hero = &hero;
    _help->SetActive(false);
    for (Object* part : _withHero) part->SetActive(false);
    for (Object* backdrop : _backdrop) backdrop->SetActive(false);

    _nameTxt->SetText(HeroText::Title(hero));
    _element->SetSprite("Image/Icon/attribute_" + LowerEnumName(hero._attribute));
    _effect.Load("Effect/", effect, *_effectRoot);
}

Object* RevealView::FindEffect(std::string_view name) const {
    return Util::FindDepthChild(_effect.Get(), name);
}

void RevealView::ShowEffect(std::string_view name, bool show) const {
    if (Object* part = FindEffect(name)) part->SetActive(show);
}

void RevealView::ShowFilm(TexturePtr film) {
    _img->SetTexture(std::move(film));
}

void RevealView::Celebrate() {
    ShowHero();
    ShowEffect("get_normal", !_hero->IsSpecial());
    ShowEffect("get_special", _hero->IsSpecial());
    if (const Object* special = FindEffect("get_special")) ColorFireworks(*special, ColorsOf(_hero->_level));
    SoundManager::PlayEffect("Sound/enchant_success");
}

void RevealView::ShowModel() {
    Preview::ChangeModel(*_hero, Preview::MAIN_SLOT);
    _img->SetTexture(Preview::GetTexture(Preview::MAIN_SLOT));
    _img->Play(Motion::POP);
}

void RevealView::ShowHero() {
    // Every level up to MAX_NORMAL_LEVEL shares backdrop 0, the next level takes 1, and levels
    // above LEGEND_LEVEL use its backdrop.
    const int grade = std::clamp(_hero->_level, HeroData::MAX_NORMAL_LEVEL, HeroData::LEGEND_LEVEL);
    _backdrop[grade - HeroData::MAX_NORMAL_LEVEL]->SetActive(true);
    for (Object* part : _withHero) part->SetActive(true);
    ShowModel();

    const Object* stand = Preview::GetPreviewModel(Preview::MAIN_SLOT);
    if (!stand) return;
    // Read after ShowModel, which may have set a new pose on the stand.
    _restRotation = stand->LocalRotation();
    for (Object* model : stand->Children()) {
        if (model->IsActive()) _model = model;
    }
    if (!_model) return;
    if (auto* animator = _model->GetInChildren<Animator>()) animator->Play("cheer");
    Run(TurnModel());
}

Sequence RevealView::TurnModel() {
    for (float time = 0; _model.GetShown(); time += Time::Delta()) {
        const float spin = SPIN_DEGREES * std::exp(-SPIN_DECAY * time);
        const float sway = SWAY_DEGREES * std::sin(SWAY_PACE * time);
        // Turns the stand from the stored rest position, not from the last frame. At time 0 the
        // angle is 540, one and a half turns; at 1 second it is about 3.6 + 27 degrees.
        _model->Parent()->SetLocalRotation(Quat::AngleAxis(spin + sway, Vec3::UP) * _restRotation);
        co_yield NextFrame{};
    }
}

// The slot keeps its model, and the screen below may go on showing it.
void RevealView::RestModel() {
    // TurnModel must stop first, or it could turn the stand again after the reset. Emptying _model
    // then makes a second call leave the stand alone.
    StopSequences();
    const Object* model = std::exchange(_model, {}).GetShown();
    if (!model) return;
    model->Parent()->SetLocalRotation(_restRotation);
    if (auto* animator = model->GetInChildren<Animator>()) animator->Rebind();
}
