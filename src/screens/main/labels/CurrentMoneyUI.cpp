/*
 * Polls one balance and rewrites the label only when the number has changed.
 */
#include "screens/main/labels/CurrentMoneyUI.h"

#include "core/Util.h"
#include "platform/render/Font.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"
#include "state/UserManager.h"

REGISTER_COMPONENT(CurrentMoneyUI);

void CurrentMoneyUI::Bind(Binder& bind) {
    BIND_VALUE(_type);
}

void CurrentMoneyUI::Start() {
    _text = Owner().Get<Text>();
    _text->SetFont(Font::Load("Font/SDSwagger"));
    Update();
}

void CurrentMoneyUI::Update() {
    const int value = UserManager::GetMoney(_type);
    // The last value starts at -1, so even a balance of 0 is drawn by the first call, which Start
    // makes.
    if (std::exchange(_lastValue, value) != value) _text->SetText(Util::IntToCommaString(value));
}
