#pragma once

#include "platform/scene/Component.h"

class Text;

// The first scene, and the one that the game comes back to when the account changes. It boots the process,
// shows the version, has players in Korean accept the terms, and hands over to the start screen.
class StartScene : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    Object* _startUI = nullptr;
    Text* _versionTxt = nullptr;
};
