#pragma once

#include <string>

#include "platform/scene/Component.h"

class Text;

// Keeps a label in the display language: in its font and, when it has a `key`, with that key's text.
class SimpleTextUI : public Component {
public:
    void Bind(Binder& bind) override;
    void Refresh();

    const std::string& GetStringID() const { return _stringID; }

private:
    void OnShow() override;

    std::string _stringID;
    Text* _text = nullptr;
};
