#include "core/text/SimpleTextUI.h"

#include "core/text/StringManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"

REGISTER_COMPONENT(SimpleTextUI);

void SimpleTextUI::Bind(Binder& bind) {
    bind.Value("key", _stringID);
}

void SimpleTextUI::OnShow() {
    _text = Owner().Get<Text>();
    Refresh();
}

void SimpleTextUI::Refresh() {
    if (!_text) return;
    // The bold font takes the place of the bold style; both together would be bold twice over.
    _text->SetFont(StringManager::GetFont(_text->IsBold()));
    _text->SetBold(false);
    if (!_stringID.empty()) _text->SetText(StringManager::GetString(_stringID));
}
