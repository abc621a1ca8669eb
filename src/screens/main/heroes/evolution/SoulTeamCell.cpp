/*
 * Shows one pick and its count, and takes the whole pick back on a tap. It must be created under a
 * SoulChangeUI, which it uses without a null check.
 */
#include "screens/main/heroes/evolution/SoulTeamCell.h"

#include "core/resources/ResourceManager.h"
#include "core/widgets/HeroPortrait.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"
#include "screens/main/heroes/HeroText.h"
#include "screens/main/heroes/evolution/SoulChangeUI.h"

REGISTER_COMPONENT(SoulTeamCell);

void SoulTeamCell::Bind(Binder& bind) {
    BIND_FIELD(_portrait);
    BIND_FIELD(_count);
    BIND_HANDLER(OnClickedRemove);
}

void SoulTeamCell::Initialize(const SelectHeroData& entry) {
    _data = entry._data;
    _star = entry._star;
    _soulChangeUI = Owner().GetInParents<SoulChangeUI>();
    _portrait->Show(*_data, _star);
    ResetData();
}

void SoulTeamCell::ResetData() {
    _count->SetText(HeroText::Copies(_soulChangeUI->GetPickedCount(*_data, _star)));
}

void SoulTeamCell::OnClickedRemove() {
    _soulChangeUI->RemoveTeam(*_data, _star);
    // RemoveTeam drops the pick but leaves this cell standing. Its release comes last, after its
    // fields have been used.
    ResourceManager::Release(&Owner());
}
