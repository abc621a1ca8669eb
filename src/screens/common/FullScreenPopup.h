#pragma once

#include "battle/stage/PlayScene.h"
#include "core/popups/PopupBase.h"

// A screen that hides the whole field. The battle goes on behind it, but is not drawn.
class FullScreenPopup : public PopupBase {
protected:
    virtual void OnOpened() {}
    virtual void OnClosed() {}

private:
    void OnShow() final {
        ++_shownCount;
        OnOpened();
        PlayScene::DisableCamera();
    }

    void OnHide() final {
        if (--_shownCount == 0) PlayScene::EnableCamera();
        OnClosed();
    }

    static inline int _shownCount = 0;
};
