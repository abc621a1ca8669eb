#pragma once

#include <functional>

#include "core/popups/PopupManager.h"
#include "state/server/ServerManager.h"

// A backend request that sees itself through errors: the shared handler decides whether it is sent again,
// just as it was, or given up.
template <class... Result>
struct Request {
    std::function<void(Backend::Reply<Result...>)> send;
    std::function<void(const Result&...)> success;
    std::function<void()> failure = nullptr;

    void Send() const {
        send({success, [request = *this](const BackendError& error) { request.Fail(error); }});
    }

    void Fail(const BackendError& error) const {
        ServerManager::ServerErrorPopup(
            error, [request = *this](bool again) { again ? request.Send() : request.GiveUp(); });
    }

    // Most callers hide the overlay in a callback that will now never run.
    void GiveUp() const {
        PopupManager::DisableLoadingUI();
        if (failure) failure();
    }
};

// The callers' callbacks are all optional.
template <class... Parameters, class... Values>
void Answer(const std::function<void(Parameters...)>& callback, const Values&... values) {
    if (callback) callback(values...);
}

inline bool IsSessionLost(const BackendError& error) {
    return error.code == BACKEND_ERROR::NOT_AUTHENTICATED || error.code == BACKEND_ERROR::TOKEN_EXPIRED;
}
