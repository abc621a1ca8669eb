/*
 * Each update reads the number of heroes on the field and the slot limit for the type that the
 * layout sets, and writes both through one format text. Any type but NORMAL is counted as special.
 */
#include "screens/main/labels/CountUI.h"

#include "battle/ObjectManager.h"
#include "core/text/StringManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"
#include "state/UserManager.h"

REGISTER_COMPONENT(CountUI);

void CountUI::Bind(Binder& bind) {
    BIND_VALUE(_type);
}

void CountUI::Start() {
    _countText = Owner().Get<Text>();
}

void CountUI::Update() {
    const bool normal = _type == HERO_TYPE::NORMAL;
    const int count = normal ? ObjectManager::GetNormalHeroCount() : ObjectManager::GetSpecialHeroCount();
    const int most = normal ? UserManager::GetMaxNormalSlot() : UserManager::GetMaxSpecialSlot();
    _countText->SetText(StringManager::Format("hero_count", count, most));
}
