#pragma once

#include "core/Enums.h"
#include "platform/scene/Object.h"

class Text;

// One row of a leaderboard's top ten.
class RankCellUI : public Component {
public:
    void Bind(Binder& bind) override;

    // Shows that entry of the board that the backend sent last.
    void Initialize(int index);

private:
    // The player's own row follows a new nickname at once.
    void Update() override;

    Text* _rank = nullptr;
    Text* _id = nullptr;
    Text* _stage = nullptr;
    Object* _player = nullptr;
};

// The player's own row below it, wherever they stand.
class MyRankUI : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OnShow() override;
    void Update() override;

    ATTRIBUTE_TYPE _type = ATTRIBUTE_TYPE::NORMAL;
    Text* _rankTxt = nullptr;
    Text* _nameTxt = nullptr;
    Text* _stageTxt = nullptr;
};
