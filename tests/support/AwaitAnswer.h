#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

#include "platform/Engine.h"

// Runs frames that take no game time until a real socket has answered.
inline void AwaitAnswer(const std::function<bool()>& answered) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!answered()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("no answer came");
        Engine::Step(0);
        std::this_thread::yield();
    }
}
