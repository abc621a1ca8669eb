#include "platform/Engine.h"

#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/animation/Animator.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Input.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/ui/Ui.h"

namespace {

std::vector<std::function<void()>> answers;
std::vector<std::function<void()>> pollers;
bool quitAsked = false;
bool hasQuit = false;

// The allocator keeps what has been freed for later requests. The pictures' large buffers, which live for a
// frame, leave much of it lying free between things that stay: once a minute, that goes back to the system.
void ReturnFreeMemory() {
    constexpr double SECONDS_BETWEEN_RETURNS = 60;
    static double lastReturn = 0;
    const double now = Time::UnscaledNow();
    // A new clock starts afresh.
    if (now >= lastReturn && now - lastReturn < SECONDS_BETWEEN_RETURNS) return;
    lastReturn = now;
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void DeliverAnswers() {
    for (const auto& answer : std::exchange(answers, {})) answer();
    for (size_t i = 0; i < pollers.size(); ++i) pollers[i]();
}

}  // namespace

void Engine::Step(float seconds) {
    if (hasQuit) return;
    Time::Advance(seconds);
    Scenes::Step();

    Input::Step();
    Ui::Step();

    DeliverAnswers();
    ComponentRunner::Update();
    SequenceRunner::Step();

    Animator::StepAll();
    Navigation::Step();
    Physics::Step();
    ComponentRunner::LateUpdate();

    Object::FreeDestroyed();
    ReturnFreeMemory();
    if (quitAsked) {
        ComponentRunner::Quit();
        hasQuit = true;
    }
}

void Engine::Post(std::function<void()> answer) {
    answers.push_back(std::move(answer));
}

void Engine::AddPoller(std::function<void()> poll) {
    pollers.push_back(std::move(poll));
}

void Engine::Quit() {
    quitAsked = true;
}

bool Engine::HasQuit() {
    return hasQuit;
}
