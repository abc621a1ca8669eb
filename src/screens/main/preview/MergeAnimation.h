#pragma once

#include <string_view>
#include <vector>

#include "battle/field/Attachment.h"
#include "core/Callbacks.h"
#include "platform/render/Texture.h"

class Animator;
struct HeroData;

// The stage of the merge cut-scene: two heroes run at each other, whirl faster and faster, and leave a new
// one. It tells its caller when they meet, when the new hero appears, and when all is over.
class MergeAnimation : public Component {
public:
    void Initialize(std::string_view id1, std::string_view id2, std::string_view result,
                    CloseCallback aniCallback, CloseCallback getCallback, CloseCallback callback);
    // The meeting, which the first hero's clip announces.
    void MergeAniTime();
    const TexturePtr& GetTexture() const { return _renderTexture; }

    void Bind(Binder& bind) override;

private:
    void OnCreate() override;
    void OnHide() override { ReleaseModels(); }
    void Update() override;

    Sequence Reveal(const HeroData* result);
    void ReleaseModels();

    Object* _position00 = nullptr;
    Object* _position01 = nullptr;
    Object* _position02 = nullptr;
    std::vector<Object*> _effect;  // By grade, from rare.
    Animator* _ani = nullptr;
    TexturePtr _renderTexture;

    Attachment _merge1;
    Attachment _merge2;
    Attachment _result;
    bool _rot = false;
    float _speed = 0;

    CloseCallback _aniCallback;
    CloseCallback _getCallback;
    CloseCallback _callback;
};
