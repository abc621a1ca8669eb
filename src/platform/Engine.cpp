/*
 * Advances the game by one frame in a fixed order, from clock and input through component updates
 * to animation, physics and late updates. Answers posted by services wait in a queue that the next
 * step empties before components update.
 */
#include "platform/Engine.h"

#include <vector>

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

void DeliverAnswers() {
    // The queue is emptied before the calls, so an answer posted by another answer waits for the
    // next frame.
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
    // Looked at last, so the frame that asks to quit still runs in full.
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
