#include "screens/main/labels/TextSizeUI.h"

#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"

REGISTER_COMPONENT(TextSizeUI);

void TextSizeUI::Update() {
    Text* text = Owner().Get<Text>();
    if (!text) return;
    // A width of its own would stand in for that of its words.
    text->EditRules().width.reset();
    text->SetWidth(text->PreferredWidth());
}
