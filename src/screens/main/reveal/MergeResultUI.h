#pragma once

#include "screens/main/reveal/RevealPopup.h"

// Shows a hero that the player has just won. It queues the hero at once and places it when it closes.
class MergeResultUI : public RevealPopup {
public:
    void Initialize(std::string_view id, CloseCallback callback = {});

private:
    void OnClosing() override;
};
