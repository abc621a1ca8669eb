#pragma once

#include <string_view>

#include "platform/scene/Component.h"

class Text;

// A line of text over the game that goes back to its pool by itself.
class SimpleRewardUI : public Component {
public:
    void Bind(Binder& bind) override;
    void Initialize(std::string_view str);

private:
    Text* _rewardTxt = nullptr;
};

// The same, for a line that takes longer to read.
class TutorialRewardUI : public Component {
public:
    void Bind(Binder& bind) override;
    void Initialize(std::string_view str);

private:
    Text* _rewardTxt = nullptr;
};
