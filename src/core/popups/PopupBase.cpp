/*
 * Gives screens their default closing and their opening and closing motions. `Back` goes through
 * the virtual `Close`, so a screen that overrides `Close` changes both. The motions are sequences
 * that advance once a frame and call back at their end.
 */
#include "core/popups/PopupBase.h"

#include "core/resources/ResourceManager.h"
#include "platform/scene/Time.h"
#include "platform/template/Binder.h"
#include "platform/ui/CanvasGroup.h"

REGISTER_COMPONENT(PopupBase);

namespace {

// Alpha per second: a full fade in takes about 0.33 seconds, a full fade out 0.25.
constexpr float FADE_IN_RATE = 3;
constexpr float FADE_OUT_RATE = 4;
constexpr float WAITING_ALPHA = 0.01f;

// At the speeds below, the 1580 units take about 0.45 seconds in and 0.35 out.
constexpr Vec3 OFF_SCREEN{1580, 0, 0};
constexpr float SLIDE_IN_SPEED = 3500;
constexpr float SLIDE_OUT_SPEED = 4500;

Sequence Slide(Object* panel, Vec3 goal, float speed, PopupFinishCallback callback) {
    while (panel->LocalPosition() != goal) {
        co_yield NextFrame{};
        panel->SetLocalPosition(MoveTowards(panel->LocalPosition(), goal, speed * Time::Delta()));
    }
    if (callback) callback();
}

}  // namespace

void PopupBase::Bind(Binder& bind) {
    BIND_HANDLER(Back);
    BIND_HANDLER(Close);
}

CanvasGroup& PopupBase::Group() {
    if (!_group) _group = &Owner().GetOrAdd<CanvasGroup>();
    return *_group;
}

void PopupBase::Back() {
    Close();
}

void PopupBase::Close() {
    ResourceManager::Release(&Owner());
}

Sequence PopupBase::OpenFadeAnimation(float delay, PopupFinishCallback callback) {
    Group().SetAlpha(0);
    while (delay > 0) {
        delay -= Time::Delta();
        Group().SetAlpha(WAITING_ALPHA);
        co_yield NextFrame{};
    }
    while (Group().Alpha() < 1) {
        co_yield NextFrame{};
        Group().SetAlpha(Group().Alpha() + FADE_IN_RATE * Time::Delta());
    }
    if (callback) callback();
}

Sequence PopupBase::CloseFadeAnimation(PopupFinishCallback callback) {
    // At least one frame passes even at alpha 0, so the callback comes later than the first step.
    do {
        co_yield NextFrame{};
        Group().SetAlpha(Group().Alpha() - FADE_OUT_RATE * Time::Delta());
    } while (Group().Alpha() > 0);
    if (callback) callback();
}

Sequence PopupBase::OpenSlideAnimation(Object* panel, PopupFinishCallback callback) {
    // This is no coroutine itself, so the panel jumps off screen at the call, before the returned
    // sequence runs.
    panel->SetLocalPosition(OFF_SCREEN);
    return Slide(panel, Vec3::ZERO, SLIDE_IN_SPEED, std::move(callback));
}

Sequence PopupBase::CloseSlideAnimation(Object* panel, PopupFinishCallback callback) {
    return Slide(panel, OFF_SCREEN, SLIDE_OUT_SPEED, std::move(callback));
}
