#pragma once

#include "core/popups/PopupBase.h"

class Toggle;

// The terms of service and the privacy notice, which players in Korean accept before anything else. Ticking
// both goes on; leaving without them quits.
class AcceptUI : public PopupBase {
public:
    void Bind(Binder& bind) override;

    void Initialize(CloseCallback callback) { _callback = std::move(callback); }
    void AcceptCheck();
    void Close() override;

private:
    bool IsAccepted() const;

    Toggle* _service = nullptr;
    Toggle* _privacy = nullptr;
    CloseCallback _callback;
};
