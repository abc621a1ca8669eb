#pragma once

#include <vector>

#include "core/popups/PopupBase.h"
#include "platform/services/Device.h"

class Button;

// The choice of the display language. Each button's object is named by its language's code.
class LanguageUI : public PopupBase {
public:
    void Bind(Binder& bind) override;

    // The callback gets true when another language was chosen.
    void Initialize(PopupCallback callback);
    void SelectLanguage(const std::string& code);
    void Close() override { Answer(false); }

    SystemLanguage SelectedLanguage() const { return _selectedLanguage; }

private:
    void Answer(bool chosen);

    std::vector<Button*> _buttons;
    SystemLanguage _selectedLanguage = SystemLanguage::ENGLISH;
    PopupCallback _callback;
};
