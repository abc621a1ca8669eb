#pragma once

#include "platform/scene/Object.h"

class Text;

enum class HERO_TYPE { NORMAL, SPECIAL };

// Keeps the text that it sits on showing how many heroes of one `type` are on the field, and how many may be.
class CountUI : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void Start() override;
    void Update() override;

    HERO_TYPE _type = HERO_TYPE::NORMAL;
    Text* _countText = nullptr;
};
