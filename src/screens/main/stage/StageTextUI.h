#pragma once

#include "platform/scene/Object.h"

class ProgressBar;
class Text;
class Widget;

// The stage header of the play screen: the stage, the best one of this map, and how far along that is.
class StageTextUI : public Component {
public:
    void SetStageText(int stage);

    void Bind(Binder& bind) override;

private:
    void Start() override;

    Widget* _rectTransform = nullptr;
    Text* _stageText = nullptr;
    Text* _bestText = nullptr;
    Text* _progressText = nullptr;
    ProgressBar* _progressBar = nullptr;
};
