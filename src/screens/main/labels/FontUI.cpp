/*
 * Sets the font when the text is shown, reading the bold flag first because the last step clears
 * it.
 */
#include "screens/main/labels/FontUI.h"

#include "core/text/StringManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"

REGISTER_COMPONENT(FontUI);

void FontUI::OnShow() {
    Text* text = Owner().Get<Text>();
    if (!text) return;
    text->SetFont(StringManager::GetFont(text->IsBold()));
    text->SetBold(false);
}
