/*
 * Offers the languages as buttons and reports through a callback whether one was chosen. The
 * choice is only kept in a field; nothing here switches the language.
 */
#include "screens/main/options/LanguageUI.h"

#include "core/text/StringManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Button.h"

REGISTER_COMPONENT(LanguageUI);

void LanguageUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_buttons);
    BIND_HANDLER(SelectLanguage);
}

void LanguageUI::Initialize(PopupCallback callback) {
    _callback = std::move(callback);
    _selectedLanguage = StringManager::GetLanguage();
    const std::string current = StringManager::GetLanguageString(_selectedLanguage);
    // Each button object must be named after its language's string, as that is how the current
    // language is found and its button disabled.
    for (Button* button : _buttons) button->SetInteractable(button->Owner().Name() != current);
}

void LanguageUI::SelectLanguage(const std::string& code) {
    _selectedLanguage = StringManager::GetLanguageType(code);
    Answer(true);
}

void LanguageUI::Answer(bool chosen) {
    PopupBase::Close();
    // The callback is taken out of its field before it runs, so a second answer cannot call it
    // again.
    if (const PopupCallback callback = std::exchange(_callback, nullptr)) callback(chosen);
}
