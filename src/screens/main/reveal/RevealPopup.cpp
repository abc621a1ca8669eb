#include "screens/main/reveal/RevealPopup.h"

#include "core/data/DataManager.h"
#include "core/sound/SoundManager.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Time.h"
#include "platform/template/Binder.h"
#include "screens/main/reveal/RevealView.h"

namespace {

constexpr float GUARD_SECONDS = 1;

struct FireworkColors {
    Color glow;
    Color trail;
};

constexpr FireworkColors ColorsOf(int level) {
    switch (level) {
        case HeroData::RARE_LEVEL: return {Color::FromBytes(33, 162, 238, 251), Color::FromBytes(0, 255, 255, 61)};
        case HeroData::HERO_LEVEL: return {Color::FromBytes(255, 26, 0, 251), Color::FromBytes(255, 45, 0, 61)};
        case HeroData::LEGEND_LEVEL: return {Color::FromBytes(82, 0, 255, 251), Color::FromBytes(124, 0, 255, 61)};
        default: return {Color::FromBytes(255, 255, 255, 251), Color::FromBytes(255, 255, 255, 61)};
    }
}

void ColorFireworks(const Object& fireworks, FireworkColors colors) {
    for (ParticleSystem* particles : fireworks.GetAllInChildren<ParticleSystem>()) {
        if (particles->Owner().Name() == "Glow") particles->SetStartColor(colors.glow);
        if (particles->Owner().Name() == "FireworkTrail") particles->SetStartColor(colors.trail);
    }
}

}  // namespace

void RevealPopup::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_view);
}

const HeroData* RevealPopup::Reveal(std::string_view id, CloseCallback callback) {
    _callback = std::move(callback);
    _timer = 0;
    _endAni = false;
    const HeroData* hero = DataManager::GetHeroData(id);
    if (!hero) return nullptr;

    _view->Prepare(*hero, "MergeAniEffect");
    _view->ShowHero();
    _view->ShowEffect("get_normal", !hero->IsSpecial());
    _view->ShowEffect("get_special", hero->IsSpecial());
    if (const Object* special = _view->FindEffect("get_special")) ColorFireworks(*special, ColorsOf(hero->_level));
    SoundManager::PlayEffect("Sound/enchant_success");
    return hero;
}

void RevealPopup::Update() {
    if (_endAni || !Time::Tick(_timer, GUARD_SECONDS)) return;
    _endAni = true;
    _view->ShowHint();
}

void RevealPopup::Close() {
    if (!std::exchange(_endAni, false)) return;
    OnClosing();
    if (const CloseCallback callback = std::exchange(_callback, {})) callback();
    PopupBase::Close();
}
