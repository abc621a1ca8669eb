#pragma once

#include <string_view>

#include "battle/field/Attachment.h"
#include "core/popups/PopupBase.h"

class RevealView;

// The cut-scene of two level-10 heroes merging into a special one. It runs to its end; a tap then places the
// new hero, whom the battle has queued.
class MergeAniUI : public PopupBase {
public:
    // There is one stage, so a cut-scene that still shows gives its screen to the next.
    static MergeAniUI& Open();

    void Initialize(std::string_view id1, std::string_view id2, std::string_view result);
    void Close() override;

    void Bind(Binder& bind) override;

private:
    void OnHide() override { _ani.Release(); }

    void ShowResult();
    void End();

    RevealView* _view = nullptr;
    Attachment _ani;
    bool _endAni = false;
};
