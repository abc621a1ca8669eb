/*
 * Puts a test's own answers between the client and the real backend. Answers queue up by
 * operation, and Carry hands out the oldest one or, when none is left, passes the request on.
 */
#include "support/ScriptedServices.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/Engine.h"

ScriptedBackend::ScriptedBackend(const std::filesystem::path& databaseFile)
    : Client([this](const std::string& request, const auto& deliver) { Carry(request, deliver); }),
      _real(backend::InProcessTransport(databaseFile, backend::ANSWERS::NEXT_FRAME)) {}

void ScriptedBackend::Refuse(const std::string& operation, BACKEND_ERROR error) {
    _answers[operation].push_back(
        fmt::format(R"({{"error":{},"report":"scripted"}})", static_cast<int>(error)));
}

void ScriptedBackend::Answer(const std::string& operation, const std::string& resultJson) {
    _answers[operation].push_back(fmt::format(R"({{"result":{}}})", resultJson));
}

void ScriptedBackend::Carry(const std::string& request,
                            const std::function<void(const backend::Delivery&)>& deliver) {
    lastRequest = request;
    // Noted before the choice is made, so both lists cover scripted and real requests alike.
    operations.push_back(nlohmann::json::parse(request).at("op"));
    std::deque<std::string>& answers = _answers[operations.back()];
    if (answers.empty()) return _real(request, deliver);
    // Posted to the engine instead of delivered from inside the request. The lambda copies the
    // text, so the queue can drop it right after.
    Engine::Post([deliver, text = answers.front()] { deliver({true, text}); });
    answers.pop_front();
}
