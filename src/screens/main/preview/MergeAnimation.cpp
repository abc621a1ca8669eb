/*
 * Plays the merge of two heroes in front of a camera that draws into a texture, and reports three
 * moments through callbacks. Initialize sets the stage and starts Reveal, whose timers alone bring
 * the result and the end. Update moves the two heroes on each frame, and an event in the first
 * hero's clip calls MergeAniTime, which starts the whirl.
 */
#include "screens/main/preview/MergeAnimation.h"

#include "battle/stage/PlayScene.h"
#include "battle/units/AnimationEventReceiver.h"
#include "core/data/DataManager.h"
#include "core/sound/SoundManager.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/Time.h"
#include "platform/template/Binder.h"
#include "screens/main/preview/Preview.h"

REGISTER_COMPONENT(MergeAnimation);

namespace {

// How far from the middle each hero starts.
constexpr float POS_Z = 2.34f;
constexpr float SLIDE_GAIN = 0.05f;
constexpr float FIRST_WHIRL_SPEED = 3;
constexpr float WHIRL_GAIN = 3;
constexpr float SECONDS_TO_REVEAL = 2;
constexpr float SECONDS_TO_ADMIRE = 2;

void LoadParent(Attachment& model, std::string_view id, const char* role, Object& place) {
    if (const HeroData* hero = DataManager::GetHeroData(id)) {
        model.Load("Object/Hero/Event/", hero->_prefab + role, place);
    }
}

}  // namespace

void MergeAnimation::Bind(Binder& bind) {
    BIND_FIELD(_position00);
    BIND_FIELD(_position01);
    BIND_FIELD(_position02);
    BIND_FIELD(_effect);
    BIND_FIELD(_ani);
}

void MergeAnimation::OnCreate() {
    _renderTexture = Texture::ForCamera(Preview::HERO_WIDTH, Preview::HERO_HEIGHT);
}

void MergeAnimation::Initialize(std::string_view id1, std::string_view id2, std::string_view result,
                                CloseCallback aniCallback, CloseCallback getCallback,
                                CloseCallback callback) {
    _rot = false;
    _speed = 0;
    _ani->SetSpeed(1);
    _aniCallback = std::move(aniCallback);
    _getCallback = std::move(getCallback);
    _callback = std::move(callback);
    if (Camera* camera = PlayScene::MergeCamera()) camera->SetTarget(_renderTexture);

    const Vec3 start = _position01->LocalPosition();
    // Update has pulled both places towards the middle in an earlier run, so each run puts them
    // back, 2.34 to either side.
    _position01->SetLocalPosition({start.x, start.y, POS_Z});
    _position02->SetLocalPosition({start.x, start.y, -POS_Z});
    ReleaseModels();
    LoadParent(_merge1, id1, "_merge_1", *_position01);
    LoadParent(_merge2, id2, "_merge_2", *_position02);

    const HeroData* hero = DataManager::GetHeroData(result);
    int level = HeroData::RARE_LEVEL;
    // The effects are ordered by level from RARE_LEVEL up, so the counter lights the one entry
    // that matches. For a null hero the counter stays put and all go dark.
    for (Object* effect : _effect) effect->SetActive(hero && hero->_level == level++);

    if (const Animator* animator = _merge1.Find<Animator>()) {
        animator->Owner().GetOrAdd<AnimationEventReceiver>()._attackCallback = [this] { MergeAniTime(); };
    }
    // A Reveal left from an earlier run would release the new models at its own time.
    StopSequences();
    Run(Reveal(hero));
}

void MergeAnimation::Update() {
    // The share of the remaining way that a frame covers grows with time: one second after a start
    // from 0 it is 0.05, so that frame covers 5 percent of what is left.
    _speed += SLIDE_GAIN * Time::Delta();
    for (Object* place : {_position01, _position02}) {
        const Vec3 from = place->LocalPosition();
        place->SetLocalPosition(Lerp(from, Vec3{0, from.y, 0}, _speed));
    }
    if (_rot) _ani->SetSpeed(_ani->Speed() + WHIRL_GAIN * Time::Delta());
}

void MergeAnimation::MergeAniTime() {
    if (_aniCallback) _aniCallback();
    _rot = true;
    _speed = 0;
    // From 3 the speed grows by 3 a second: one second after the meeting it is 6.
    _ani->SetSpeed(FIRST_WHIRL_SPEED);
    SoundManager::PlayEffect("Sound/enchant");
}

Sequence MergeAnimation::Reveal(const HeroData* result) {
    co_yield Seconds{SECONDS_TO_REVEAL};
    _rot = false;
    _ani->SetSpeed(0);
    ReleaseModels();
    if (result) {
        _result.Load("Object/Hero/", result->_prefab, *_position00);
        if (const PreviewData* pose = DataManager::GetPreviewData(result->_id)) {
            _position00->SetLocalRotation(Quat::Euler(pose->_rot));
            _position00->SetLocalScale(pose->_scale);
        }
    }
    SoundManager::PlayEffect("Sound/enchant_success");
    if (_getCallback) _getCallback();

    co_yield Seconds{SECONDS_TO_ADMIRE};
    if (_callback) _callback();
}

void MergeAnimation::ReleaseModels() {
    for (Attachment* model : {&_merge1, &_merge2, &_result}) model->Release();
}
